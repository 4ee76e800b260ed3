// The one section of a carrier invoice's card that its state calls for: the check to validate (with the
// disagreement to note), the disagreement with the corrected invoice to note, or the payments of a checked
// invoice with their cancellation. Sentences and figures come computed with the card.
import { type FormEvent, useState } from 'react';
import { Appel, Pastille } from '../../design';
import { DATE_ILLISIBLE, entierDepuisTexte, type FicheDeLaFactureDuTransporteur, type PaiementDeLaFactureDuTransporteur } from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import {
  Champ,
  dateDepuisTexte,
  messageDeLEchec,
  Question,
  QuestionAvecMotif,
  useEnregistrement,
  useFormulaireAuClavier,
} from '../../socle/formulaires';
import { SiSaisie, useGeste } from '../../socle/session';
import { useActionsPaiementsFactures } from '../gestes/paiementsFactures';
import { useActionsFacturesTransport } from './gestes';

const VALIDER_LE_CONTROLE = 'Valider le contrôle';
const NOTER_UN_DESACCORD = 'Noter un désaccord';
const RECLAMER = 'Réclamer le bon de retour';
const REVENIR_A_LA_FACTURE = 'Revenir à la facture';
const CONTROLE_PAS_ENREGISTRE = "Le contrôle n'a pas pu être enregistré sur cet appareil. Réessayez.";
const QUESTION_DESACCORD = 'Noter un désaccord sur la facture {numéro} ?';
const EXPLICATION_DESACCORD = "La facture attend une facture corrigée, sans paiement d'ici là. L'écart reste écrit.";
const REVENIR_AU_CONTROLE = 'Revenir au contrôle';
const NOTER_LE_DESACCORD = 'Noter le désaccord';
const DITES_CE_QUI = 'Dites ce qui ne va pas dans sa facture.';
const EXEMPLE_DESACCORD = "le montant ne suit pas les litres, le tarif n'est pas celui de la grille";
const DESACCORD_PAS_NOTE = "Le désaccord n'a pas pu être noté sur cet appareil. Réessayez.";
const EN_DESACCORD = 'En désaccord';
const NOTER_LA_CORRIGEE = 'Noter la facture corrigée';
const NUMERO = 'N° de la facture';
const DATEE_DU = 'Datée du';
const RECUE_LE = 'Reçue le';
const MONTANT = 'Montant de sa facture';
const ENREGISTRER_LA_CORRIGEE = 'Enregistrer la facture corrigée';
const ANNULER = 'Annuler';
const NUMERO_MANQUANT = 'Donnez le numéro de la facture corrigée.';
const MONTANT_ILLISIBLE = "Le montant qu'elle annonce s'écrit en francs, plus grand que zéro.";
const CORRIGEE_PAS_NOTEE = "La facture corrigée n'a pas pu être notée sur cet appareil. Réessayez.";
const PAYER = 'Payer';
const ANNULER_LE_PAIEMENT = 'Annuler le paiement';
const EXPLICATION_ANNULATION = 'La facture redevient à payer pour ce montant ; le paiement reste, barré, avec la date et le motif.';
const GARDER_LE_PAIEMENT = 'Garder le paiement';
const POURQUOI_ANNULE = 'Dites pourquoi le paiement est annulé.';
const EXEMPLE_ANNULATION = 'chèque perdu, saisi deux fois';
const PAIEMENT_PAS_ANNULE = "Le paiement n'a pas pu être annulé sur cet appareil. Réessayez.";

type Fiche = FicheDeLaFactureDuTransporteur;

export function SectionDeLaFacture({ fiche, payer }: { fiche: Fiche; payer: () => void }) {
  if (fiche.desaccord) return <Desaccord fiche={fiche} desaccord={fiche.desaccord} />;
  if (fiche.controle) return <AValider fiche={fiche} controle={fiche.controle} />;
  return fiche.paiements ? <Paiements fiche={fiche} paiements={fiche.paiements} payer={payer} /> : null;
}

function AValider({ fiche, controle }: { fiche: Fiche; controle: NonNullable<Fiche['controle']> }) {
  const { validerLeControle, noterUnDesaccord } = useActionsFacturesTransport();
  const [question, poserQuestion] = useState<'controle' | 'desaccord' | null>(null);
  return (
    <section className="card fiche-facture-transport-section" aria-labelledby="facture-valider-titre">
      <h2 id="facture-valider-titre">{VALIDER_LE_CONTROLE}</h2>
      <p>{controle.phrase}</p>
      <SiSaisie zone="factures_transporteurs">
        <div className="fiche-facture-transport-boutons">
          <button type="button" className="btn p" onClick={() => poserQuestion('controle')}>
            {controle.bouton}
          </button>
          <button type="button" className="btn" onClick={() => poserQuestion('desaccord')}>
            {NOTER_UN_DESACCORD}
          </button>
          {controle.reclamer && <Appel libelle={RECLAMER} nom={fiche.transporteur.nom} telephone={fiche.transporteur.telephone} />}
        </div>
      </SiSaisie>
      {question === 'controle' && (
        <Question
          id="facture-controlee"
          titre={controle.question.titre}
          explication={controle.question.explication}
          libelleGarder={REVENIR_A_LA_FACTURE}
          libelleConfirmer={controle.bouton}
          danger={false}
          confirmer={async () => {
            try {
              await validerLeControle(fiche.id);
            } catch (echec) {
              return messageDeLEchec(echec, CONTROLE_PAS_ENREGISTRE);
            }
          }}
          surFermeture={() => poserQuestion(null)}
        />
      )}
      {question === 'desaccord' && (
        <QuestionAvecMotif
          id="facture-desaccord"
          titre={QUESTION_DESACCORD.replace('{numéro}', fiche.numero)}
          explication={EXPLICATION_DESACCORD}
          libelleGarder={REVENIR_AU_CONTROLE}
          libelleConfirmer={NOTER_LE_DESACCORD}
          motifManquant={DITES_CE_QUI}
          exemple={EXEMPLE_DESACCORD}
          danger={false}
          confirmer={async (motif) => {
            await noterUnDesaccord(fiche.id, motif);
            poserQuestion(null);
          }}
          surFermeture={() => poserQuestion(null)}
          messageDEchec={DESACCORD_PAS_NOTE}
        />
      )}
    </section>
  );
}

function Desaccord({ fiche, desaccord }: { fiche: Fiche; desaccord: NonNullable<Fiche['desaccord']> }) {
  const [ouvert, poserOuvert] = useState(false);
  return (
    <section className="card fiche-facture-transport-section" aria-labelledby="facture-desaccord-titre">
      <h2 id="facture-desaccord-titre">{EN_DESACCORD}</h2>
      <p>{desaccord.phrase}</p>
      {ouvert ? (
        <FactureCorrigee id={fiche.id} desaccord={desaccord} fermer={() => poserOuvert(false)} />
      ) : (
        <SiSaisie zone="factures_transporteurs">
          <div className="fiche-facture-transport-boutons">
            <button type="button" className="btn p" onClick={() => poserOuvert(true)}>
              {NOTER_LA_CORRIGEE}
            </button>
          </div>
        </SiSaisie>
      )}
    </section>
  );
}

function FactureCorrigee({ id, desaccord, fermer }: { id: string; desaccord: NonNullable<Fiche['desaccord']>; fermer: () => void }) {
  const { noterLaFactureCorrigee } = useActionsFacturesTransport();
  const { enCours, enregistrer } = useEnregistrement();
  const formulaire = useFormulaireAuClavier({ quitter: fermer, curseur: false });
  const [numero, poserNumero] = useState(desaccord.numero);
  const [dateeDu, poserDateeDu] = useState(desaccord.dateeDu);
  const [recueLe, poserRecueLe] = useState(desaccord.recueLe);
  const [montant, poserMontant] = useState(desaccord.montant);
  const [erreur, poserErreur] = useState<{ champ: 'numero' | 'datee' | 'recue' | 'montant' | null; message: string } | null>(null);
  const noter = (evenement: FormEvent) => {
    evenement.preventDefault();
    const datee = dateDepuisTexte(dateeDu);
    const recue = dateDepuisTexte(recueLe);
    const annonce = entierDepuisTexte(montant);
    if (numero.trim() === '') return poserErreur({ champ: 'numero', message: NUMERO_MANQUANT });
    if (!datee) return poserErreur({ champ: 'datee', message: DATE_ILLISIBLE });
    if (!recue) return poserErreur({ champ: 'recue', message: DATE_ILLISIBLE });
    if (annonce === null || annonce <= 0) return poserErreur({ champ: 'montant', message: MONTANT_ILLISIBLE });
    poserErreur(null);
    void enregistrer(async () => {
      try {
        await noterLaFactureCorrigee(id, { numero: numero.trim(), datee_du: datee, recue_le: recue, montant_annonce: annonce });
        fermer();
      } catch (echec) {
        poserErreur({ champ: null, message: echec instanceof EcritureRefusee ? echec.raison : CORRIGEE_PAS_NOTEE });
      }
    });
  };
  const erreurDe = (champ: NonNullable<typeof erreur>['champ']) => (erreur?.champ === champ ? erreur.message : null);
  const champ = (nom: 'numero' | 'datee' | 'recue' | 'montant', libelle: string, valeur: string, poser: (v: string) => void) => (
    <Champ id={`corrigee-${nom}`} libelle={libelle} erreur={erreurDe(nom)}>
      <input
        id={`corrigee-${nom}`}
        className={nom === 'montant' ? 'fi num' : 'fi'}
        data-date={nom === 'datee' || nom === 'recue' ? '' : undefined}
        inputMode={nom === 'montant' ? 'numeric' : undefined}
        value={valeur}
        aria-invalid={erreurDe(nom) ? true : undefined}
        onChange={(e) => poser(e.target.value)}
      />
    </Champ>
  );
  return (
    <form ref={formulaire} className="fiche-facture-transport-section" onSubmit={noter} noValidate>
      <div className="facture-grille">
        {champ('numero', NUMERO, numero, poserNumero)}
        {champ('datee', DATEE_DU, dateeDu, poserDateeDu)}
        {champ('recue', RECUE_LE, recueLe, poserRecueLe)}
        {champ('montant', MONTANT, montant, poserMontant)}
      </div>
      {erreur && erreur.champ === null && (
        <p className="help er" role="alert">
          {erreur.message}
        </p>
      )}
      <div className="fiche-facture-transport-boutons">
        <button type="submit" className="btn p" disabled={enCours}>
          {ENREGISTRER_LA_CORRIGEE}
        </button>
        <button type="button" className="btn" onClick={fermer}>
          {ANNULER}
        </button>
      </div>
    </form>
  );
}

function Paiements({ fiche, paiements, payer }: { fiche: Fiche; paiements: NonNullable<Fiche['paiements']>; payer: () => void }) {
  const peutAnnuler = useGeste('annuler');
  const { annulerPaiement } = useActionsPaiementsFactures();
  const [aAnnuler, poserAAnnuler] = useState<PaiementDeLaFactureDuTransporteur | null>(null);
  return (
    <section className="card fiche-facture-transport-section" aria-labelledby="facture-paiements-titre">
      <div className="fiche-facture-transport-titre">
        <h2 id="facture-paiements-titre">{paiements.titre}</h2>
        <Pastille ton={paiements.badge.ton}>{paiements.badge.texte}</Pastille>
      </div>
      {paiements.controleePar && <p className="help">{paiements.controleePar}</p>}
      {paiements.lignes.length > 0 && (
        <ul className="fiche-facture-transport-paiements">
          {paiements.lignes.map((p) => (
            <li key={p.id} className={p.annule ? 'annule' : undefined}>
              <span>
                {p.texte}
                {p.note && <span className="help">{p.note}</span>}
              </span>
              {!p.annule && peutAnnuler && (
                <SiSaisie zone="factures_transporteurs">
                  <button type="button" className="btn sm" onClick={() => poserAAnnuler(p)}>
                    {ANNULER_LE_PAIEMENT}
                  </button>
                </SiSaisie>
              )}
            </li>
          ))}
        </ul>
      )}
      {paiements.phrase && <p>{paiements.phrase}</p>}
      {fiche.payable && (
        <SiSaisie zone="factures_transporteurs">
          <div className="fiche-facture-transport-boutons">
            <button type="button" className="btn p" onClick={payer}>
              {PAYER}
            </button>
          </div>
        </SiSaisie>
      )}
      {aAnnuler && (
        <QuestionAvecMotif
          id="paiement-annuler"
          titre={aAnnuler.question}
          explication={EXPLICATION_ANNULATION}
          libelleGarder={GARDER_LE_PAIEMENT}
          libelleConfirmer={ANNULER_LE_PAIEMENT}
          motifManquant={POURQUOI_ANNULE}
          exemple={EXEMPLE_ANNULATION}
          confirmer={async (motif) => {
            await annulerPaiement(aAnnuler.id, motif);
            poserAAnnuler(null);
          }}
          surFermeture={() => poserAAnnuler(null)}
          messageDEchec={PAIEMENT_PAS_ANNULE}
        />
      )}
    </section>
  );
}
