// The card of one haulier invoice: its head with its state, the notes with their return slips, its payment, its
// calculation, and its A4 sheet, hidden on screen and printed through the web view's print dialog once the
// server has numbered it. Opened to print (from the new invoice), it prints once, the request cleared from
// the address first. An id this device does not hold sends to the invoice list.
import { type FormEvent, useEffect, useState } from 'react';
import { Navigate, useParams, useSearchParams } from 'react-router';
import { Icone, Mono, Note, Pastille } from '../../design';
import { Lien } from '../../design/Lien';
import { type BonDeLaFicheDeFacture, DATE_ILLISIBLE, type FicheDeLaFacture } from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { useLecture } from '../../donnees/lectures';
import { Fil } from '../../socle/coques';
import {
  Champ,
  type Confirmation,
  dateDepuisTexte,
  Encart,
  ligneDuChamp,
  Question,
  QuestionAvecMotif,
  useEnregistrement,
} from '../../socle/formulaires';
import { aujourdhui } from '../../socle/horloge';
import { adresseDeLaListe } from '../../socle/listes';
import { SiSaisie, useSession } from '../../socle/session';
import { T } from '../adresses';
import { FeuilleFacture } from './FeuilleFacture';
import { LignesDuCalcul } from './LignesDuCalcul';
import { PaiementDeLaFacture } from './PaiementDeLaFacture';
import { RetoursDAbord } from './RetoursDAbord';
import { lectureDeLaFicheDeLaFacture } from './lectures';
import * as M from './textes';
import { useActionsFactures } from './useActionsFactures';
import './factures.css';

/** Printing waits this long after the print request left the address. */
const DELAI_D_IMPRESSION = 50;

export function FicheFacture() {
  const { id = '' } = useParams();
  const session = useSession().session;
  const { valeur: fiche, pret } = useLecture(
    lectureDeLaFicheDeLaFacture(session?.abonne.id ?? null, aujourdhui(), id, session?.abonne.nom ?? ''),
  );
  if (!pret) return null;
  if (!fiche) return <Navigate to={T.factures} replace />;
  return <Fiche fiche={fiche} />;
}

function useImpressionDemandee(numerotee: boolean) {
  const [parametres, poserParametres] = useSearchParams();
  const demandee = parametres.has(M.PARAMETRE_IMPRIMER);
  useEffect(() => {
    if (!demandee || !numerotee) return;
    poserParametres(
      (p) => {
        p.delete(M.PARAMETRE_IMPRIMER);
        return p;
      },
      { replace: true },
    );
    window.setTimeout(() => window.print(), DELAI_D_IMPRESSION);
  }, [demandee, numerotee, poserParametres]);
}

function Fiche({ fiche }: { fiche: FicheDeLaFacture }) {
  useImpressionDemandee(fiche.numerotee);
  const retour = adresseDeLaListe(T.factures);
  const { annulerFacture } = useActionsFactures();
  const [annulation, poserAnnulation] = useState(false);
  return (
    <div className="fiche-facture">
      <Fil etapes={[{ libelle: M.FACTURES, vers: retour }, { libelle: fiche.numero }]} />
      <header className="fiche-facture-tete">
        <div className="titre-ecran">
          <div className="titre-de-la-saisie">
            <h1>{fiche.titre}</h1>
            {!fiche.numerotee && <Pastille ton="pe">{M.NUMERO_A_VENIR}</Pastille>}
            <Pastille ton={fiche.etat.ton} icone={fiche.etat.icone ?? undefined}>
              {fiche.etat.libelle}
            </Pastille>
          </div>
          <p>{fiche.chapeau}</p>
        </div>
        <div className="fiche-facture-impression">
          {!fiche.numerotee && <p className="help">{M.S_IMPRIME_NUMEROTEE}</p>}
          <button
            type="button"
            className="btn"
            aria-disabled={fiche.numerotee ? undefined : true}
            onClick={() => fiche.numerotee && window.print()}
          >
            <Icone nom="imprimante" />
            {M.IMPRIMER_LA_FACTURE}
          </button>
        </div>
      </header>
      {fiche.annulee && <Note>{fiche.annulee}</Note>}
      <div className="nouvelle-facture-en-deux">
        <div className="fiche-facture-colonne">
          <BonsDeLaFacture fiche={fiche} />
          {fiche.retoursDAbord && <RetoursDAbord retours={fiche.retoursDAbord} />}
          {fiche.paiement && <PaiementDeLaFacture factureId={fiche.id} paiement={fiche.paiement} />}
        </div>
        <aside className="card nouvelle-facture-calcul" aria-labelledby="facture-calcul-titre">
          <h2 id="facture-calcul-titre">{M.LE_CALCUL}</h2>
          <LignesDuCalcul lignes={fiche.calcul} />
          {fiche.remise && <RemiseLe id={fiche.id} remise={fiche.remise} />}
          <div className="fiche-facture-liens">
            <Lien vers={T.clientFiche(fiche.marketeur.id)}>{fiche.marketeur.libelle}</Lien>
            <Lien vers={T.factures}>{M.TOUTES_MES_FACTURES}</Lien>
          </div>
        </aside>
      </div>
      <div className="barre-saisie">
        <Lien vers={retour} className="btn">
          {M.RETOUR_FACTURES}
        </Lien>
        {fiche.annulation && (
          <SiSaisie zone="factures" geste="annuler">
            <button type="button" className="btn d" onClick={() => poserAnnulation(true)}>
              {M.ANNULER_LA_FACTURE}
            </button>
          </SiSaisie>
        )}
        {fiche.voyageAttendu ? (
          <Lien vers={T.voyage(fiche.voyageAttendu.id)} className="btn">
            {fiche.voyageAttendu.libelle}
          </Lien>
        ) : (
          <Lien vers={T.voyages} className="btn">
            {M.TOUS_LES_VOYAGES}
          </Lien>
        )}
      </div>
      {annulation && fiche.annulation && (
        <QuestionAvecMotif
          id="facture-annuler"
          titre={fiche.annulation}
          explication={M.SES_BONS_REDEVIENNENT}
          libelleGarder={M.GARDER_LA_FACTURE}
          libelleConfirmer={M.ANNULER_LA_FACTURE}
          motifManquant={M.POURQUOI_ANNULEE}
          exemple={M.EXEMPLE_D_ANNULATION}
          confirmer={async (motif) => {
            await annulerFacture(fiche.id, motif);
            poserAnnulation(false);
          }}
          surFermeture={() => poserAnnulation(false)}
          messageDEchec={M.PAS_ANNULEE}
        />
      )}
      <FeuilleFacture feuille={fiche.feuille} />
    </div>
  );
}

/** The notes' block; a note removed leaves its green insert above the table. */
function BonsDeLaFacture({ fiche }: { fiche: FicheDeLaFacture }) {
  const { retirerUnBon } = useActionsFactures();
  const [aRetirer, poserARetirer] = useState<NonNullable<BonDeLaFicheDeFacture['retrait']> | null>(null);
  const [retire, poserRetire] = useState<Confirmation | null>(null);
  return (
    <section className="card" aria-labelledby="facture-bons-titre">
      <h2 id="facture-bons-titre">{M.LES_BONS_DE_LA_FACTURE}</h2>
      <p className="help">{M.LITRES_FOIS_TARIF}</p>
      {retire && <Encart confirmation={retire} />}
      <div className="table-de-liste">
        <TableDesBons fiche={fiche} retirer={poserARetirer} />
      </div>
      {aRetirer && (
        <Question
          id="facture-retirer"
          titre={aRetirer.question}
          explication={aRetirer.explication}
          libelleGarder={M.GARDER_LE_BON}
          libelleConfirmer={M.RETIRER_LE_BON}
          confirmer={async () => {
            await retirerUnBon(aRetirer.ligneId);
            poserRetire({ phrase: aRetirer.confirmation });
            poserARetirer(null);
          }}
          surFermeture={() => poserARetirer(null)}
        />
      )}
    </section>
  );
}

function TableDesBons({ fiche, retirer }: { fiche: FicheDeLaFacture; retirer(retrait: NonNullable<BonDeLaFicheDeFacture['retrait']>): void }) {
  return (
    <table aria-label={M.LES_BONS_DE_LA_FACTURE}>
      <thead>
        <tr>
          <th>Bon de livraison</th>
          <th>Station, camion</th>
          <th className="r">Litres</th>
          <th className="r">Transport (GNF)</th>
          <th>Bon de retour</th>
        </tr>
      </thead>
      <tbody>
        {fiche.bons.map((b) => (
          <tr key={b.id} className={b.sansRetour ? 'fiche-facture-sans-retour' : undefined}>
            <td>
              <Lien vers={T.voyage(b.id)}>
                <Mono>{b.numero}</Mono>
              </Lien>
              <div className="sous">{b.sousNumero}</div>
              {b.retrait && (
                <SiSaisie zone="factures">
                  <button type="button" className="lien-bouton" onClick={() => retirer(b.retrait!)}>
                    {M.RETIRER_DE_LA_FACTURE}
                  </button>
                </SiSaisie>
              )}
            </td>
            <td>
              {b.station}
              <div className="sous">{b.sousStation}</div>
            </td>
            <td className="r">{b.litres}</td>
            <td className="r">
              <strong>{b.transport}</strong>
              <div className="sous">{b.sousTransport}</div>
            </td>
            <td>
              <Pastille ton={b.retour.ton}>{b.retour.libelle}</Pastille>
              <div className="sous">{b.sousRetour}</div>
            </td>
          </tr>
        ))}
        <tr className="fiche-facture-total">
          <td colSpan={2}>{fiche.total.libelle}</td>
          <td className="r">{fiche.total.litres}</td>
          <td className="r">{fiche.total.transport}</td>
          <td />
        </tr>
      </tbody>
    </table>
  );
}

function RemiseLe({ id, remise }: { id: string; remise: NonNullable<FicheDeLaFacture['remise']> }) {
  const { changerRemise } = useActionsFactures();
  const { enCours, enregistrer } = useEnregistrement();
  const [texte, poserTexte] = useState(remise.jour);
  const [erreur, poserErreur] = useState<string | null>(null);
  const noter = (evenement: FormEvent) => {
    evenement.preventDefault();
    const jour = texte.trim() === '' ? null : dateDepuisTexte(texte);
    if (texte.trim() !== '' && !jour) {
      poserErreur(DATE_ILLISIBLE);
      return;
    }
    poserErreur(null);
    void enregistrer(async () => {
      try {
        await changerRemise(id, jour);
      } catch (echec) {
        if (!(echec instanceof EcritureRefusee)) throw echec;
        poserErreur(echec.raison);
      }
    });
  };
  return (
    <form className="fiche-facture-remise" onSubmit={noter} noValidate>
      <Champ id="facture-remise" libelle={M.REMISE_LE} aide={remise.aide} erreur={erreur}>
        <input
          id="facture-remise"
          className={erreur ? 'fi err' : 'fi'}
          placeholder="jj/mm/aaaa"
          data-date=""
          value={texte}
          disabled={remise.figee}
          onChange={(e) => poserTexte(e.target.value)}
          aria-invalid={erreur ? true : undefined}
          aria-describedby={ligneDuChamp('facture-remise')}
        />
      </Champ>
      {!remise.figee && (
        <SiSaisie zone="factures">
          <button type="submit" className="btn" disabled={enCours}>
            {M.NOTER}
          </button>
        </SiSaisie>
      )}
    </form>
  );
}
