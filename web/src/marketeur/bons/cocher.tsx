// Ticking a note's next step, and unticking the step just ticked. One gesture at a time; after either
// write no step gesture is offered until the note's live read shows a newer row, so a quick second press
// never aims at the step before. The second press of a double click or double tap ticks nothing either,
// even when a slow device has drawn the next step's button under it meanwhile. The step just ticked stays
// named in the address, so that its green note and its "Décocher" survive a reload (which then unticks the
// last ticked step). A failed write stores nothing and frees the gestures at once, with the refusal's
// message or the device's own failure sentence.
import { useState } from 'react';
import { Note } from '../../design';
import { type BonVu, derniereEtape, ETAPES_BON, type Etape } from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { useEnregistrement } from '../../socle/formulaires';
import { useParametre } from '../../socle/listes';
import { useActionsMarketeur } from '../gestes';
import { prochaineEtape } from './etapes';
import { COCHER_L_ETAPE, DECOCHER, ETAPE_COCHEE, SAISISSEZ_L_ARRIVEE } from './textes';

const PARAMETRE_ETAPE_COCHEE = 'cochee';

export interface EtapesACocher {
  /** The step to tick now, or null when no step gesture is offered. */
  suivante: Etape | null;
  /** A step gesture is being written, or its change is not read yet: none is offered. */
  occupe: boolean;
  /** The next step awaits the arrival at the station. */
  attendLArrivee: boolean;
  /** `geste`: the press; the second of a double click or double tap (its `detail` above 1) ticks nothing. */
  cocher(geste?: { detail: number }): void;
  /** The step just ticked, for its green note. */
  cochee: Etape | null;
  decocher(): void;
  /** Why the last gesture failed. */
  erreur: string | null;
}

/** `nonEnregistre`: what a failure other than a refusal says ("… sur cet appareil. Réessayez."). */
export function useEtapesACocher(bon: BonVu, nonEnregistre: string): EtapesACocher {
  const actions = useActionsMarketeur();
  const { enCours, enregistrer } = useEnregistrement();
  const [cleCochee, poserCleCochee] = useParametre(PARAMETRE_ETAPE_COCHEE);
  const [cocheeIci, poserCocheeIci] = useState<Etape | null>(null);
  /** The note as it was read when the last write was made. */
  const [ecritSur, poserEcritSur] = useState<BonVu | null>(null);
  const [erreur, poserErreur] = useState<string | null>(null);
  const libre = !enCours && ecritSur !== bon;
  const suivante = libre ? prochaineEtape(bon) : null;
  const cochee = ETAPES_BON.find((e) => e.colonne === cleCochee) ?? null;

  const ecrire = (faire: () => Promise<void>, ensuite: () => void) =>
    void enregistrer(async () => {
      poserErreur(null);
      const avant = bon;
      try {
        await faire();
        poserEcritSur(avant);
        ensuite();
      } catch (echec) {
        poserErreur(echec instanceof EcritureRefusee ? echec.refus.message : nonEnregistre);
      }
    });

  return {
    suivante,
    occupe: !libre,
    attendLArrivee: suivante?.cle === 'livre_signe' && !bon.arrivee_saisie_le,
    cocher(geste) {
      if (!suivante || (geste?.detail ?? 1) > 1) return;
      ecrire(
        () => actions.cocherEtape(bon.id, suivante.colonne),
        () => {
          poserCocheeIci(suivante);
          poserCleCochee(suivante.colonne);
        },
      );
    },
    cochee,
    decocher() {
      const etape = cocheeIci ?? derniereEtape([bon])[0];
      if (!libre || !etape) return;
      ecrire(
        () => actions.decocherEtape(bon.id, etape.colonne),
        () => {
          poserCocheeIci(null);
          poserCleCochee(null);
        },
      );
    },
    erreur,
  };
}

/** "Cocher l'étape suivante : …", disabled until the arrival is entered when the next step needs it. */
export function CocherLEtape({ etapes }: { etapes: EtapesACocher }) {
  const { suivante, attendLArrivee, cocher } = etapes;
  if (!suivante) return null;
  return (
    <span className="cocher-l-etape">
      <button type="button" className="btn p" disabled={attendLArrivee} onClick={cocher}>
        {COCHER_L_ETAPE.replace('{étape}', suivante.aCocher)}
      </button>
      {attendLArrivee && <span className="help">{SAISISSEZ_L_ARRIVEE}</span>}
    </span>
  );
}

/** Under the card: the step just ticked with "Décocher" (unless the screen offers it elsewhere), or why the last step gesture failed. */
export function NotesDesEtapes({ etapes, avecDecocher = true }: { etapes: EtapesACocher; avecDecocher?: boolean }) {
  const { cochee, decocher, erreur } = etapes;
  return (
    <>
      {erreur && (
        <Note ton="er" icone="attention" alerte>
          {erreur}
        </Note>
      )}
      {cochee && (
        <div role="status">
          <Note ton="ok" icone="coche">
            {ETAPE_COCHEE.replace('{nom}', cochee.nom)}
            {avecDecocher && (
              <>
                {' '}
                <button type="button" className="lien" onClick={decocher}>
                  {DECOCHER}
                </button>
              </>
            )}
          </Note>
        </div>
      )}
    </>
  );
}
