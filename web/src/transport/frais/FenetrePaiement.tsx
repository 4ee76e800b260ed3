// The payment dialog of one fuel station: what it is owed, a payment to note, and its payments, each
// cancelled with its reason (one cancellation open at a time). A refusal shows under the field of its
// column when the dialog has it, else under the fields.
import { type FormEvent, useEffect, useRef, useState } from 'react';
import {
  type BonsDeLaStation,
  DATE_ILLISIBLE,
  entierDepuisTexte,
  formaterDate,
  formaterEntier,
  formaterJourMois,
  type LignePaiementsStationsCarburant,
  type LigneStationsCarburant,
} from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { dateDepuisTexte, useEnregistrement, useFormulaireAuClavier } from '../../socle/formulaires';
import { Dialogue } from '../../socle/formulaires/dialogue';
import { useGarde } from '../../socle/formulaires/GardeDesSaisies';
import { aujourdhui } from '../../socle/horloge';
import { useActionsFrais } from './useActionsFrais';

const TITRE = "Noter un paiement à {station}";
const A_PAYER = "À payer : {montant} GNF";
const ECHANGES = " : {litres} L de bons carburant échangés, {valeur} GNF";
const DEJA_PAYES = ", moins {paye} GNF déjà payés";
const PAYE_LE = "Payé le";
const MONTANT = "Montant";
const NOTE = "Note";
const FACULTATIF = "Facultatif";
const SES_PAIEMENTS = "Ses paiements";
const LE = "Le";
const ANNULE_LE = "Annulé le {jour} : {motif}";
const ANNULER = "Annuler le paiement";
const GARDER = "Garder le paiement";
const MOTIF = "Motif";
const NOTER = "Noter le paiement";
const FERMER = "Fermer";

interface Erreur {
  champ: 'date_paiement' | 'montant' | 'annule_motif' | null;
  message: string;
}

/** The refusal's field when the dialog has it, else under the fields. */
function erreurDe(raison: unknown): Erreur {
  if (!(raison instanceof EcritureRefusee)) throw raison;
  const champ = raison.refus.champ;
  return {
    champ: champ === 'date_paiement' || champ === 'montant' || champ === 'annule_motif' ? champ : null,
    message: raison.raison,
  };
}

export function FenetrePaiement({
  station,
  du,
  paiements,
  fermer,
}: {
  station: LigneStationsCarburant;
  du: BonsDeLaStation;
  paiements: LignePaiementsStationsCarburant[];
  fermer: () => void;
}) {
  const { noterPaiementStation, annulerPaiementStation } = useActionsFrais();
  const { enCours, enregistrer } = useEnregistrement();
  const [date, poserDate] = useState(() => formaterDate(aujourdhui()));
  const [montant, poserMontant] = useState(() => (du.aPayer > 0 ? String(du.aPayer) : ''));
  const [note, poserNote] = useState('');
  const [erreur, poserErreur] = useState<Erreur | null>(null);
  const [annule, poserAnnule] = useState<string | null>(null);
  const [motif, poserMotif] = useState('');
  const [depart] = useState(() => ({ date, montant }));
  const garde = useGarde();
  const tape = date !== depart.date || montant !== depart.montant || note !== '' || motif !== '';
  const fermerEnDemandant = () => (tape ? garde.demanderAvantDeQuitter(fermer) : fermer());
  const formulaire = useFormulaireAuClavier({ quitter: fermerEnDemandant, curseur: false });
  const bouton = useRef<HTMLButtonElement>(null);
  useEffect(() => bouton.current?.focus(), []);

  const explication =
    A_PAYER.replace('{montant}', formaterEntier(Math.max(du.aPayer, 0))) +
    (du.litres > 0
      ? ECHANGES.replace('{litres}', formaterEntier(du.litres)).replace('{valeur}', formaterEntier(du.utilises)) +
        (du.paye > 0 ? DEJA_PAYES.replace('{paye}', formaterEntier(du.paye)) : '')
      : '') +
    '.';

  const noter = (evenement: FormEvent) => {
    evenement.preventDefault();
    const jour = dateDepuisTexte(date);
    if (!jour) return poserErreur({ champ: 'date_paiement', message: DATE_ILLISIBLE });
    poserErreur(null);
    void enregistrer(async () => {
      try {
        await noterPaiementStation({ station_carburant_id: station.id, date_paiement: jour, montant: entierDepuisTexte(montant), note });
        fermer();
      } catch (raison) {
        poserErreur(erreurDe(raison));
      }
    });
  };
  const annuler = (id: string) => {
    poserErreur(null);
    void enregistrer(async () => {
      try {
        await annulerPaiementStation(id, motif);
        poserAnnule(null);
        poserMotif('');
      } catch (raison) {
        poserErreur(erreurDe(raison));
      }
    });
  };
  const sous = (champ: Erreur['champ']) =>
    erreur?.champ === champ && (
      <div className="help er" role="alert" id={`paiement-erreur-${champ ?? 'formulaire'}`}>
        {erreur.message}
      </div>
    );

  return (
    <Dialogue id="paiement" titre={TITRE.replace('{station}', station.nom)} explication={explication} surFermeture={fermerEnDemandant}>
      <form ref={formulaire} onSubmit={noter} noValidate>
        <div className="frais-champs">
          <div className="f">
            <label htmlFor="paiement-date">{PAYE_LE}</label>
            <input id="paiement-date" className={erreur?.champ === 'date_paiement' ? 'fi err' : 'fi'} data-date value={date} onChange={(e) => poserDate(e.target.value)} />
            {sous('date_paiement')}
          </div>
          <div className="f">
            <label htmlFor="paiement-montant">{MONTANT}</label>
            <input
              id="paiement-montant"
              className={erreur?.champ === 'montant' ? 'fi num err' : 'fi num'}
              inputMode="numeric"
              value={montant}
              onChange={(e) => poserMontant(e.target.value)}
            />
            {sous('montant')}
          </div>
          <div className="f">
            <label htmlFor="paiement-note">{NOTE}</label>
            <input id="paiement-note" className="fi" placeholder={FACULTATIF} value={note} onChange={(e) => poserNote(e.target.value)} />
          </div>
        </div>
        {sous(null)}
        {paiements.length > 0 && (
          <div className="frais-paiements">
            <h3>{SES_PAIEMENTS}</h3>
            <ul>
              {paiements.map((p) => (
                <li key={p.id}>
                  {p.annule_le ? (
                    <>
                      <s>
                        {LE} {formaterJourMois(p.date_paiement)} · {formaterEntier(p.montant)} GNF{p.note && ` · ${p.note}`}
                      </s>
                      <div className="sous">{ANNULE_LE.replace('{jour}', formaterJourMois(p.annule_le)).replace('{motif}', p.annule_motif ?? '')}</div>
                    </>
                  ) : (
                    <>
                      <span>
                        {LE} {formaterJourMois(p.date_paiement)} · {formaterEntier(p.montant)} GNF{p.note && ` · ${p.note}`}
                      </span>
                      {annule === p.id ? (
                        <div className="frais-annulation">
                          <div className="f">
                            <label htmlFor="paiement-motif">{MOTIF}</label>
                            <input
                              id="paiement-motif"
                              className={erreur?.champ === 'annule_motif' ? 'fi err' : 'fi'}
                              value={motif}
                              onChange={(e) => poserMotif(e.target.value)}
                            />
                            {sous('annule_motif')}
                          </div>
                          <div className="frais-boutons">
                            <button type="button" className="btn" onClick={() => (poserAnnule(null), poserErreur(null))}>
                              {GARDER}
                            </button>
                            <button type="button" className="btn d" disabled={enCours} onClick={() => annuler(p.id)}>
                              {ANNULER}
                            </button>
                          </div>
                        </div>
                      ) : (
                        <button
                          type="button"
                          className="btn sm"
                          onClick={() => {
                            poserAnnule(p.id);
                            poserMotif('');
                            poserErreur(null);
                          }}
                        >
                          {ANNULER}
                        </button>
                      )}
                    </>
                  )}
                </li>
              ))}
            </ul>
          </div>
        )}
        <div className="frais-boutons">
          <button type="submit" className="btn p" disabled={enCours}>
            {NOTER}
          </button>
          <button ref={bouton} type="button" className="btn" onClick={fermerEnDemandant}>
            {FERMER}
          </button>
        </div>
      </form>
    </Dialogue>
  );
}
