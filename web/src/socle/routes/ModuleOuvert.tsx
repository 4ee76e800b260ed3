// A module's screens inside its shell, when the company has the module; "/envois" in the shell of the
// module last worked in, or, on a phone, at that module's own address.
import { useEffect } from 'react';
import { Navigate } from 'react-router';
import type { GenreAppareil } from '../appareil';
import { Coque, CoqueTelephone, useModulesDeLAbonne } from '../coques';
import { Envois } from '../envois';
import { moduleDeTravail, noterLeModule } from './modulesDeLAbonne';
import { AucunModule } from './VersLAccueil';

export function ModuleOuvert({ cle, genre }: { cle: 'marketeur' | 'transport'; genre: GenreAppareil }) {
  const module = useModulesDeLAbonne().find((m) => m.cle === cle);
  useEffect(() => {
    if (module) noterLeModule(module.cle);
  }, [module]);
  if (!module) return <Navigate to="/" replace />;
  // Keyed by the module, so that passing to the other module builds a new shell and its live readings.
  return genre === 'telephone' ? <CoqueTelephone key={cle} module={module} /> : <Coque key={cle} module={module} />;
}

/** "/envois" on a workstation: in the shell of the module last worked in. */
export function EnvoisDuBureau() {
  const module = moduleDeTravail(useModulesDeLAbonne());
  if (!module) return <AucunModule />;
  return (
    <Coque key={module.cle} module={module}>
      <Envois />
    </Coque>
  );
}

/** "/envois" on a phone: the address of the module last worked in. */
export function VersLesEnvoisDuModule() {
  const module = moduleDeTravail(useModulesDeLAbonne());
  return module ? <Navigate to={`/${module.cle}/envois`} replace /> : <AucunModule />;
}
