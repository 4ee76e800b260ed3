// The frame the three truck dialogs share: a modal dialog over a veil with its title and explanation, its
// fields, "Annuler" and its action (disabled while saving; a second submit is ignored). Ctrl+Enter submits;
// Esc, "Annuler" and a press on the veil close it, asking first when something was typed. A refusal shows
// its reason under the field of its column when the dialog has it, else under the fields; any other failure
// shows the dialog's own sentence under the fields.
import type { FormEvent, ReactNode } from 'react';
import { DATE_ILLISIBLE } from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { Champ } from '../../socle/entree/Champ';
import { useEnregistrement, useFormulaireAuClavier } from '../../socle/formulaires';
import { Dialogue } from '../../socle/formulaires/dialogue';
import { useGarde } from '../../socle/formulaires/GardeDesSaisies';
import './camions.css';

const ANNULER = 'Annuler';

export interface ErreurDeFenetre {
  /** The column whose field shows it; null: under the fields. */
  champ: string | null;
  message: string;
}

export interface ProprietesFenetre {
  id: string;
  titre: string;
  explication: string;
  action: string;
  /** Something was typed: closing asks first. */
  tape: boolean;
  /** The columns the dialog has a field for. */
  champs: readonly string[];
  /** The sentence of a failure that is not a refusal. */
  echec: string;
  /** The local checks' error, or null to write with `ecrire`. */
  verifier(): ErreurDeFenetre | null;
  ecrire(): Promise<void>;
  erreur: ErreurDeFenetre | null;
  poserErreur(erreur: ErreurDeFenetre | null): void;
  fermer(): void;
  children: ReactNode;
}

export function FenetreDuCamion(p: ProprietesFenetre) {
  const garde = useGarde();
  const { enCours, enregistrer } = useEnregistrement();
  const fermerEnDemandant = () => (p.tape ? garde.demanderAvantDeQuitter(p.fermer) : p.fermer());
  const formulaire = useFormulaireAuClavier({ quitter: fermerEnDemandant });

  const soumettre = (evenement: FormEvent) => {
    evenement.preventDefault();
    void enregistrer(async () => {
      const faute = p.verifier();
      p.poserErreur(faute);
      if (faute) return;
      try {
        await p.ecrire();
      } catch (raison) {
        if (!(raison instanceof EcritureRefusee)) return p.poserErreur({ champ: null, message: p.echec });
        const champ = raison.refus.champ ?? null;
        return p.poserErreur({ champ: champ !== null && p.champs.includes(champ) ? champ : null, message: raison.raison });
      }
      p.fermer();
    });
  };

  return (
    <Dialogue id={p.id} titre={p.titre} explication={p.explication} surFermeture={fermerEnDemandant}>
      <form ref={formulaire} onSubmit={soumettre} noValidate>
        <div className="champs-de-la-fenetre">{p.children}</div>
        {p.erreur && p.erreur.champ === null && (
          <div className="help er" role="alert" id={`${p.id}-erreur`}>
            {p.erreur.message}
          </div>
        )}
        <div className="boutons-de-la-fenetre">
          <button type="button" className="btn" onClick={fermerEnDemandant}>
            {ANNULER}
          </button>
          <button type="submit" className="btn p" disabled={enCours}>
            {p.action}
          </button>
        </div>
      </form>
    </Dialogue>
  );
}

/** The error of the field of column `champ`, if it is the one at fault. */
export const erreurDuChamp = (erreur: ErreurDeFenetre | null, champ: string): string | null =>
  erreur?.champ === champ ? erreur.message : null;

/** A paper's two days as typed, and as read (null when missing or unreadable). */
export interface DatesTapees {
  delivre: string;
  valable: string;
  lues: { delivre: string | null; valable: string | null };
}

/** Either day of a paper missing or unreadable, under its field. */
export const fauteDesDates = ({ lues }: DatesTapees): ErreurDeFenetre | null =>
  lues.delivre === null
    ? { champ: 'delivre_le', message: DATE_ILLISIBLE }
    : lues.valable === null
      ? { champ: 'valable_jusquau', message: DATE_ILLISIBLE }
      : null;

/** "Délivré le" and "Valable jusqu'au" of a paper. */
export function DatesDuPapier(p: {
  id: string;
  dates: DatesTapees;
  poserDelivre(texte: string): void;
  poserValable(texte: string): void;
  erreur: ErreurDeFenetre | null;
}) {
  return (
    <>
      <Champ
        id={`${p.id}-delivre`}
        libelle="Délivré le"
        placeholder="jj/mm/aaaa"
        data-date=""
        valeur={p.dates.delivre}
        surSaisie={p.poserDelivre}
        erreur={erreurDuChamp(p.erreur, 'delivre_le')}
      />
      <Champ
        id={`${p.id}-valable`}
        libelle="Valable jusqu'au"
        placeholder="jj/mm/aaaa"
        data-date=""
        valeur={p.dates.valable}
        surSaisie={p.poserValable}
        erreur={erreurDuChamp(p.erreur, 'valable_jusquau')}
      />
    </>
  );
}
