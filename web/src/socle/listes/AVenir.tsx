// The placeholder screen of an address that leads nowhere inside a module.
import { Note } from '../../design/Note';
import { TitreEcran } from '../../design/TitreEcran';

export const PAS_ENCORE_CONSTRUIT = "Cet écran n'est pas encore construit.";

/** The notice under the title: with the mock-up's name in parentheses when given. */
export function phraseDeLaMaquette(maquette?: string): string {
  const prete = maquette === undefined ? 'Sa maquette est prête' : `Sa maquette est prête (${maquette})`;
  return `${prete} ; il arrive avec la suite des jalons. Le reste de l'application marche sans lui.`;
}

export function AVenir({ titre, maquette }: { titre: string; maquette?: string }) {
  return (
    <div>
      <TitreEcran titre={titre} introduction={PAS_ENCORE_CONSTRUIT} />
      <Note>{phraseDeLaMaquette(maquette)}</Note>
    </div>
  );
}
