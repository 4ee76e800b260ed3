// The company's active modules in menu order, and the one last worked in within this tab.
import { cle } from '../appareil';
import type { DefinitionModule } from '../coques';
import type { Session } from '../session/sessionGardee';
import { MODULE_MARKETEUR } from '../../marketeur/module';
import { MODULE_TRANSPORT } from '../../transport/module';

const MODULES: readonly DefinitionModule[] = [MODULE_MARKETEUR, MODULE_TRANSPORT];

export function modulesActifs(modules: Session['abonne']['modules']): DefinitionModule[] {
  return MODULES.filter((module) => module.cle !== 'station' && modules[module.cle]);
}

const CLE_DU_MODULE = 'module';

export function noterLeModule(module: string): void {
  sessionStorage.setItem(cle(CLE_DU_MODULE), module);
}

/** The module last worked in when still active, else the first active one; undefined when none is. */
export function moduleDeTravail(actifs: readonly DefinitionModule[]): DefinitionModule | undefined {
  const dernier = sessionStorage.getItem(cle(CLE_DU_MODULE));
  return actifs.find((module) => module.cle === dernier) ?? actifs[0];
}
