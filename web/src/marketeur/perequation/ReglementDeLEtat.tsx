// "Noter un règlement de l'État": received from the State or paid to it, its day, amount and the period it
// settles. "Annuler" holds the focus; Esc and "Annuler" ask first when something was typed, a press on the
// veil closes at once. A refusal shows under the field of its column, else under the fields.
import { type FormEvent, useEffect, useRef, useState } from 'react';
import { DATE_ILLISIBLE, entierDepuisTexte, formaterDate, type SensPaiementEtat } from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { dateDepuisTexte, messageDeLEchec, useEnregistrement, useFormulaireAuClavier, Voile } from '../../socle/formulaires';
import { ANNULER } from '../../socle/formulaires/textes';
import { aujourdhui } from '../../socle/horloge';
import { useActionsPerequation } from './gestes';
import * as T from './textes';

const ID = 'reglement-de-l-etat';
type Champ = 'date_paiement' | 'montant' | null;

interface Erreur {
  champ: Champ;
  message: string;
}

export function ReglementDeLEtat({ fermer }: { fermer: () => void }) {
  const { noterReglementDeLEtat } = useActionsPerequation();
  const { enCours, enregistrer } = useEnregistrement();
  const [sens, poserSens] = useState<SensPaiementEtat>('recu');
  const [date, poserDate] = useState(() => formaterDate(aujourdhui()));
  const [montant, poserMontant] = useState('');
  const [objet, poserObjet] = useState('');
  const [erreur, poserErreur] = useState<Erreur | null>(null);
  const formulaire = useFormulaireAuClavier({ quitter: fermer, curseur: false });
  const annuler = useRef<HTMLButtonElement>(null);
  useEffect(() => annuler.current?.focus(), []);

  const noter = (evenement: FormEvent) => {
    evenement.preventDefault();
    const jour = dateDepuisTexte(date);
    if (!jour) return poserErreur({ champ: 'date_paiement', message: DATE_ILLISIBLE });
    const francs = entierDepuisTexte(montant);
    if (francs === null || francs <= 0) return poserErreur({ champ: 'montant', message: T.MONTANT_ILLISIBLE });
    poserErreur(null);
    void enregistrer(async () => {
      try {
        await noterReglementDeLEtat({ sens, date_paiement: jour, montant: francs, objet });
        fermer();
      } catch (echec) {
        const champ = echec instanceof EcritureRefusee ? echec.refus.champ : null;
        poserErreur({
          champ: champ === 'date_paiement' || champ === 'montant' ? champ : null,
          message: messageDeLEchec(echec, T.PAS_NOTE),
        });
      }
    });
  };
  const sous = (champ: Champ) =>
    erreur?.champ === champ && (
      <div className="help er" role="alert">
        {erreur.message}
      </div>
    );

  return (
    <Voile surPression={fermer}>
      <form
        ref={formulaire}
        className="dlg"
        role="dialog"
        aria-modal="true"
        aria-labelledby={`${ID}-titre`}
        aria-describedby={`${ID}-explication`}
        onSubmit={noter}
        noValidate
      >
        <h2 id={`${ID}-titre`}>{T.NOTER_UN_REGLEMENT}</h2>
        <p id={`${ID}-explication`}>{T.EXPLICATION_DU_REGLEMENT}</p>
        <div className="seg" role="group" aria-label={T.NOTER_UN_REGLEMENT}>
          {(
            [
              ['recu', T.RECU_DE_L_ETAT],
              ['verse', T.VERSE_A_L_ETAT],
            ] as const
          ).map(([valeur, libelle]) => (
            <button key={valeur} type="button" aria-pressed={sens === valeur} onClick={() => poserSens(valeur)}>
              {libelle}
            </button>
          ))}
        </div>
        <div className="champs-du-reglement">
          <div className="f">
            <label htmlFor={`${ID}-date`}>{T.DATE}</label>
            <input id={`${ID}-date`} className={erreur?.champ === 'date_paiement' ? 'fi err' : 'fi'} data-date value={date} onChange={(e) => poserDate(e.target.value)} />
            {sous('date_paiement')}
          </div>
          <div className="f">
            <label htmlFor={`${ID}-montant`}>{T.MONTANT}</label>
            <input
              id={`${ID}-montant`}
              className={erreur?.champ === 'montant' ? 'fi num err' : 'fi num'}
              inputMode="numeric"
              value={montant}
              onChange={(e) => poserMontant(e.target.value)}
            />
            {sous('montant')}
          </div>
          <div className="f">
            <label htmlFor={`${ID}-objet`}>{T.PERIODE_REGLEE}</label>
            <input id={`${ID}-objet`} className="fi" placeholder={T.SEPTEMBRE_2026} value={objet} onChange={(e) => poserObjet(e.target.value)} />
          </div>
        </div>
        {sous(null)}
        <div className="boutons-du-reglement">
          <button ref={annuler} type="button" className="btn" onClick={fermer}>
            {ANNULER}
          </button>
          <button type="submit" className="btn p" disabled={enCours}>
            {T.ENREGISTRER_LE_REGLEMENT}
          </button>
        </div>
      </form>
    </Voile>
  );
}
