// The guard against leaving a changed form, placed once under the router around the screens. Forms (and
// pages warning about their unsaved changes) register a "changed" test; a navigation that changes the path
// while one of them is changed is stopped and asks "Quitter sans enregistrer ?", as does Esc or "Annuler"
// on a changed form. Leaving through that question lets the navigation it causes pass: the first one
// within 1.5 seconds, once. The guard also reads what each navigation brings (apport.tsx), and places the
// layer where the kit's dialogs open (modale.tsx).
import { createContext, type ReactNode, useContext, useMemo, useRef, useState } from 'react';
import { useBlocker } from 'react-router';
import { FournisseurDApport } from './apport';
import { CoucheDesDialogues } from './modale';
import { Question } from './Question';
import { CONTINUER_LA_SAISIE, QUITTER_SANS_ENREGISTRER, QUITTER_SANS_ENREGISTRER_TITRE, SAISIE_PERDUE } from './textes';

/** After leaving through the question, the next path change passes freely for this long. */
const DUREE_DU_PASSAGE_LIBRE_MS = 1_500;

export interface Inscription {
  change(): boolean;
  /** The question's sentence when this one stops a navigation. */
  explication: string;
}

export interface Garde {
  /** Until the function it answers is called. */
  inscrire(inscription: Inscription): () => void;
  /** Asks the question; `quitter` runs once the person chose to leave. */
  demanderAvantDeQuitter(quitter: () => void): void;
}

const ContexteGarde = createContext<Garde | null>(null);

export function useGarde(): Garde {
  const garde = useContext(ContexteGarde);
  if (!garde) throw new Error("Le formulaire n'est pas sous la garde des saisies");
  return garde;
}

interface Sortie {
  explication: string;
  partir: () => void;
  rester: () => void;
}

export function GardeDesSaisies({ children }: { children?: ReactNode }) {
  const inscrits = useRef(new Set<Inscription>());
  const passageLibreJusqua = useRef(0);
  const explicationDuBlocage = useRef(SAISIE_PERDUE);
  const [demande, poserDemande] = useState<{ quitter: () => void } | null>(null);

  const bloqueur = useBlocker(({ currentLocation, nextLocation }) => {
    if (currentLocation.pathname === nextLocation.pathname) return false;
    if (Date.now() < passageLibreJusqua.current) {
      passageLibreJusqua.current = 0;
      return false;
    }
    const changee = [...inscrits.current].find((inscription) => inscription.change());
    if (!changee) return false;
    explicationDuBlocage.current = changee.explication;
    return true;
  });

  const garde = useMemo<Garde>(
    () => ({
      inscrire(inscription) {
        inscrits.current.add(inscription);
        return () => {
          inscrits.current.delete(inscription);
        };
      },
      demanderAvantDeQuitter: (quitter) => poserDemande({ quitter }),
    }),
    [],
  );

  let sortie: Sortie | null = null;
  if (bloqueur.state === 'blocked') {
    sortie = { explication: explicationDuBlocage.current, partir: bloqueur.proceed, rester: bloqueur.reset };
  } else if (demande) {
    sortie = {
      explication: SAISIE_PERDUE,
      partir() {
        poserDemande(null);
        passageLibreJusqua.current = Date.now() + DUREE_DU_PASSAGE_LIBRE_MS;
        demande.quitter();
      },
      rester: () => poserDemande(null),
    };
  }

  return (
    <ContexteGarde.Provider value={garde}>
      <CoucheDesDialogues>
        <FournisseurDApport>{children}</FournisseurDApport>
        {sortie && <QuestionDeSortie {...sortie} />}
      </CoucheDesDialogues>
    </ContexteGarde.Provider>
  );
}

function QuestionDeSortie({ explication, partir, rester }: Sortie) {
  // Confirming closes the question too: leaving must not then count as staying.
  const parti = useRef(false);
  return (
    <Question
      id="quitter-sans-enregistrer"
      titre={QUITTER_SANS_ENREGISTRER_TITRE}
      explication={explication}
      libelleGarder={CONTINUER_LA_SAISIE}
      libelleConfirmer={QUITTER_SANS_ENREGISTRER}
      confirmer={() => {
        parti.current = true;
        partir();
      }}
      surFermeture={() => {
        if (!parti.current) rester();
      }}
    />
  );
}
