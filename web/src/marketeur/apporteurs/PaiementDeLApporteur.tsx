// "Noter un paiement": the month of the statement paid (focused at opening, the card's month first), the
// day, the mode with the cheque's number, and the amount, which starts as the month's remainder and takes
// the remainder of any month chosen after. The domain's checks show their first problem under its field
// (the mode's under the fields); a refusal shows under the field it names, else at the foot. Esc and
// "Annuler" ask first when something changed; a press on the veil closes at once.
import { type FormEvent, useEffect, useRef, useState } from 'react';
import { Note } from '../../design';
import {
  entierDepuisTexte,
  type FicheDeLApporteur,
  formaterDate,
  LIBELLE_MODE_PAIEMENT_APPORTEUR,
  MODES_PAIEMENT_APPORTEUR,
  type ModePaiementApporteur,
  problemesDuPaiement,
} from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import {
  Champ,
  Choix,
  dateDepuisTexte,
  messageDeLEchec,
  useEnregistrement,
  useFormulaireAuClavier,
  Voile,
} from '../../socle/formulaires';
import { ANNULER } from '../../socle/formulaires/textes';
import { aujourdhui } from '../../socle/horloge';
import { useActionsApporteurs } from './gestes';
import * as T from './textes';

const ID = 'paiement-de-l-apporteur';
const CHAMPS_SOUS_LESQUELS = ['mois', 'date_paiement', 'montant'] as const;
type ChampDuPaiement = (typeof CHAMPS_SOUS_LESQUELS)[number];

interface Erreur {
  /** Null: at the foot. */
  champ: ChampDuPaiement | null;
  message: string;
}

export interface ProprietesPaiement {
  fiche: FicheDeLApporteur;
  /** The month paid once the payment is written, else nothing. */
  fermer: (moisPaye?: string) => void;
}

export function PaiementDeLApporteur({ fiche, fermer }: ProprietesPaiement) {
  const { noterPaiement } = useActionsApporteurs();
  const { enCours, enregistrer } = useEnregistrement();
  const resteDu = (mois: string) => fiche.moisOfferts.find((m) => m.valeur === mois)?.reste ?? '';
  const [mois, poserMois] = useState(fiche.mois);
  const [date, poserDate] = useState(() => formaterDate(aujourdhui()));
  const [mode, poserMode] = useState<ModePaiementApporteur>('especes');
  const [cheque, poserCheque] = useState('');
  const [montant, poserMontant] = useState(() => resteDu(fiche.mois));
  const [erreur, poserErreur] = useState<Erreur | null>(null);
  const formulaire = useFormulaireAuClavier({ quitter: () => fermer(), curseur: false });
  const champDuMois = useRef<HTMLSelectElement>(null);
  useEffect(() => champDuMois.current?.focus(), []);

  const noter = (evenement: FormEvent) => {
    evenement.preventDefault();
    const jour = dateDepuisTexte(date);
    const francs = entierDepuisTexte(montant);
    const [probleme] = problemesDuPaiement({ mois, date_paiement: jour, mode, montant: francs });
    if (probleme) {
      const champ = CHAMPS_SOUS_LESQUELS.find((c) => c === probleme.champ) ?? null;
      return poserErreur({ champ, message: probleme.message });
    }
    poserErreur(null);
    const numero = cheque.trim();
    void enregistrer(async () => {
      try {
        await noterPaiement({
          apporteur_id: fiche.id,
          mois,
          date_paiement: jour!,
          mode,
          cheque_numero: mode === 'cheque' && numero !== '' ? numero : null,
          montant: francs!,
        });
        fermer(mois);
      } catch (echec) {
        const champ = echec instanceof EcritureRefusee ? echec.refus.champ : null;
        poserErreur({
          champ: CHAMPS_SOUS_LESQUELS.find((c) => c === champ) ?? null,
          message: messageDeLEchec(echec, T.PAS_NOTE),
        });
      }
    });
  };
  const sous = (champ: ChampDuPaiement) => (erreur?.champ === champ ? erreur.message : null);
  const classe = (champ: ChampDuPaiement, base: string) => (erreur?.champ === champ ? `${base} err` : base);

  return (
    <Voile surPression={() => fermer()}>
      <form
        ref={formulaire}
        className="dlg paiement-de-l-apporteur"
        role="dialog"
        aria-modal="true"
        aria-labelledby={`${ID}-titre`}
        aria-describedby={`${ID}-explication`}
        onSubmit={noter}
        noValidate
      >
        <h2 id={`${ID}-titre`}>{T.NOTER_UN_PAIEMENT}</h2>
        <p id={`${ID}-explication`}>{T.CE_QUI_A_ETE_PAYE.replace('{nom}', fiche.nom)}</p>
        <div className="champs-du-paiement">
          <Champ id={`${ID}-mois`} libelle={T.MOIS_DU_RELEVE} erreur={sous('mois')}>
            <select
              ref={champDuMois}
              id={`${ID}-mois`}
              className={classe('mois', 'fi')}
              value={mois}
              onChange={(e) => {
                poserMois(e.target.value);
                poserMontant(resteDu(e.target.value));
              }}
            >
              {fiche.moisOfferts.map((m) => (
                <option key={m.valeur} value={m.valeur}>
                  {m.libelle}
                </option>
              ))}
            </select>
          </Champ>
          <Champ id={`${ID}-date`} libelle={T.DATE_DU_PAIEMENT} erreur={sous('date_paiement')}>
            <input id={`${ID}-date`} className={classe('date_paiement', 'fi')} data-date value={date} onChange={(e) => poserDate(e.target.value)} />
          </Champ>
          <Choix<ModePaiementApporteur>
            id={`${ID}-mode`}
            libelle={T.MODE}
            options={MODES_PAIEMENT_APPORTEUR.map((m) => ({ valeur: m, libelle: LIBELLE_MODE_PAIEMENT_APPORTEUR[m] }))}
            valeur={mode}
            surChange={poserMode}
          />
          {mode === 'cheque' && (
            <Champ id={`${ID}-cheque`} libelle={T.NUMERO_DU_CHEQUE}>
              <input id={`${ID}-cheque`} className="fi" value={cheque} onChange={(e) => poserCheque(e.target.value)} />
            </Champ>
          )}
          <Champ id={`${ID}-montant`} libelle={T.MONTANT} erreur={sous('montant')}>
            <div className="u">
              <input
                id={`${ID}-montant`}
                className={classe('montant', 'fi num')}
                inputMode="numeric"
                value={montant}
                onChange={(e) => poserMontant(e.target.value)}
                aria-invalid={erreur?.champ === 'montant' ? true : undefined}
              />
              <span>GNF</span>
            </div>
          </Champ>
        </div>
        {erreur && erreur.champ === null && (
          <Note ton="er" icone="attention" alerte>
            {erreur.message}
          </Note>
        )}
        <div className="boutons-du-paiement">
          <button type="button" className="btn" onClick={() => fermer()}>
            {ANNULER}
          </button>
          <button type="submit" className="btn p" disabled={enCours}>
            {T.NOTER_LE_PAIEMENT}
          </button>
        </div>
      </form>
    </Voile>
  );
}
