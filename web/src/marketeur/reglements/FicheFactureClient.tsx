// The card of one client invoice: its head and state, the gestures (cancel, print, note a settlement),
// three figures, its notes and what paid it; a cancelled invoice says only when and why. The domain computes
// all of it in the worker over the rows of the invoice's client; the printed sheet comes with it once the
// server has numbered the invoice.
import { useState } from 'react';
import { useParams } from 'react-router';
import { Icone, Note, TitreEcran } from '../../design';
import { Lien } from '../../design/Lien';
import type { FicheDeFactureEnVigueur, FicheDeLaFactureClient } from '../../domaine';
import { useLectureSuivie } from '../../donnees/lectures';
import { Fil } from '../../socle/coques/Fil';
import { QuestionAvecMotif } from '../../socle/formulaires';
import { aujourdhui } from '../../socle/horloge';
import { Introuvable, RetourALaListe } from '../../socle/listes';
import { useGeste, useSaisie } from '../../socle/session';
import { M } from '../adresses';
import { lectureDeLaFicheDeLaFacture } from '../clients/lectures';
import { useAbonne } from '../lectures/reglages';
import { PastilleCalculee } from '../pieces/PastilleBon';
import { BonsDeLaFacture } from './BonsDeLaFacture';
import { FeuilleFactureClient } from './FeuilleFactureClient';
import { useActionsFacturesClients } from './gestes';
import * as T from './textes';
import './factures.css';

export function FicheFactureClient() {
  const { id = '' } = useParams();
  const { valeur: fiche } = useLectureSuivie(lectureDeLaFicheDeLaFacture(useAbonne(), id, aujourdhui()));
  if (fiche === undefined) return <section className="card" aria-busy="true" aria-label={T.FACTURE} />;
  if (fiche === null) {
    return (
      <Introuvable liste={T.REGLEMENTS_DES_CLIENTS} vers={M.reglements} titre={T.FACTURE_INTROUVABLE} phrase={T.PAS_SUR_CET_APPAREIL} />
    );
  }
  return (
    <div className="fiche-facture">
      <Tete fiche={fiche} />
      {fiche.annulee ? (
        <Note ton="er" icone="croix">
          {fiche.annulation}
        </Note>
      ) : (
        <EnVigueur fiche={fiche} />
      )}
      <RetourALaListe chemin={M.reglements} nom={T.RETOUR} />
    </div>
  );
}

function Tete({ fiche }: { fiche: FicheDeLaFactureClient }) {
  return (
    <header className="fiche-facture-tete">
      <div>
        <Fil etapes={[{ libelle: T.REGLEMENTS_DES_CLIENTS, vers: M.reglements }, { libelle: fiche.fil }]} />
        <TitreEcran
          titre={fiche.titre}
          introduction={
            <>
              <Lien vers={M.client(fiche.clientId)}>{fiche.clientNom}</Lien>
              {fiche.datee}
            </>
          }
        />
        <PastilleCalculee pastille={fiche.pastille} />
      </div>
    </header>
  );
}

function EnVigueur({ fiche }: { fiche: FicheDeFactureEnVigueur }) {
  const peutAnnuler = useGeste('annuler');
  const saisie = useSaisie('reglements');
  const { annulerFacture } = useActionsFacturesClients();
  const [question, poserQuestion] = useState(false);
  return (
    <>
      <div className="fiche-facture-gestes">
        {fiche.annulable && peutAnnuler && (
          <button type="button" className="btn" onClick={() => poserQuestion(true)}>
            {T.ANNULER_LA_FACTURE}
          </button>
        )}
        <button
          type="button"
          className={fiche.feuille ? 'btn' : 'btn off'}
          aria-disabled={fiche.feuille === null || undefined}
          aria-describedby={fiche.aVenir ? 'facture-a-venir' : undefined}
          onClick={() => fiche.feuille && window.print()}
        >
          <Icone nom="imprimante" />
          {T.IMPRIMER}
        </button>
        {fiche.aRegler && saisie && (
          <Lien vers={M.reglementDeLaFacture(fiche.clientId, fiche.id)} className="btn p">
            <Icone nom="plus" />
            {T.NOTER_UN_REGLEMENT}
          </Lien>
        )}
      </div>
      {fiche.aVenir && (
        <div id="facture-a-venir">
          <Note icone="horloge">{fiche.aVenir}</Note>
        </div>
      )}
      <div className="card bande chiffres-de-liste">
        {fiche.chiffres.map((c) => (
          <div key={c.libelle} className="kpi">
            <div className="lbl">{c.libelle}</div>
            <div className={c.alerte ? 'val en-alerte' : 'val'}>{c.valeur}</div>
            <div className="sub">{c.detail}</div>
          </div>
        ))}
      </div>
      <section className="card" aria-labelledby="ses-bons">
        <h2 id="ses-bons">
          {T.SES_BONS} <span className="tc">{fiche.nombreDeBons}</span>
        </h2>
        <div className="table-de-liste" tabIndex={0} role="group" aria-labelledby="ses-bons">
          <BonsDeLaFacture
            bons={fiche.bons}
            surPapier={false}
            pied={T.TOTAL}
            litres={fiche.total.litres}
            montant={fiche.total.montant}
            nom="ses-bons"
          />
        </div>
      </section>
      <section className="card" aria-labelledby="ses-reglements">
        <h2 id="ses-reglements">{T.SES_REGLEMENTS}</h2>
        {fiche.reglements.length === 0 ? (
          <p className="vide">{fiche.aucunReglement}</p>
        ) : (
          <ul className="fiche-facture-reglements">
            {fiche.reglements.map((r, rang) => (
              <li key={rang}>{r.annule ? <s>{r.texte}</s> : r.texte}</li>
            ))}
          </ul>
        )}
      </section>
      {fiche.feuille && <FeuilleFactureClient feuille={fiche.feuille} bons={fiche.bons} />}
      {question && (
        <QuestionAvecMotif
          id="annuler-la-facture"
          titre={fiche.question}
          explication={T.EXPLICATION_ANNULER}
          libelleGarder={T.GARDER_LA_FACTURE}
          libelleConfirmer={T.ANNULER_LA_FACTURE}
          motifManquant={T.MOTIF_MANQUANT}
          exemple={T.EXEMPLE_DE_MOTIF}
          messageDEchec={T.PAS_ANNULEE}
          confirmer={(motif) => annulerFacture(fiche.id, motif)}
          surFermeture={() => poserQuestion(false)}
        />
      )}
    </>
  );
}
