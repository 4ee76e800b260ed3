// The card of one carrier invoice: its head with the state and the lead, each line of the carrier's paper
// invoice beside the company's note with its check, then the one section its state calls for, the totals
// panel beside. The worker computes all of it over the invoice's own rows; an id this device does not hold
// sends to the invoice list.
import { useState } from 'react';
import { Navigate, useParams } from 'react-router';
import { Mono, Pastille } from '../../design';
import { Lien } from '../../design/Lien';
import type { FicheDeLaFactureDuTransporteur } from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { useLectureSuivie } from '../../donnees/lectures';
import { Fil } from '../../socle/coques/Fil';
import { aujourdhui } from '../../socle/horloge';
import { useQuiAFait } from '../../socle/journal';
import { RetourALaListe } from '../../socle/listes';
import { SiSaisie } from '../../socle/session';
import { M } from '../adresses';
import { useActionsPaiementsFactures } from '../gestes/paiementsFactures';
import { usePrixDuReseau } from '../lectures/referentiels';
import { useAbonne } from '../lectures/reglages';
import { FenetrePayer } from '../pieces/FenetrePayer';
import { useActionsFacturesTransport } from './gestes';
import { lectureDeLaFicheDeLaFacture } from './lectures';
import { SectionDeLaFacture } from './SectionDeLaFacture';
import { TotauxDeLaFacture } from './TotauxDeLaFacture';
import './facturesTransport.css';

const FACTURES = 'Factures des transporteurs';
const FACTURE = 'Facture';
const PAYER = 'Payer';
const CONTROLE = 'Contrôle ligne à ligne';
const CONTROLE_AIDE = 'Ses bons de livraison rapprochés des vôtres : litres du bon de livraison × tarif de la destination';
const COLONNES = ['Bon de livraison', 'Station et destination', 'Sur sa facture', 'Chez vous', 'Litres × tarif', 'Contrôle'] as const;
const COCHER_LE_RETOUR = 'Cocher : bon de retour reçu';
const RETOUR_PAS_NOTE = "Le bon de retour n'a pas pu être noté sur cet appareil.";
const FACTURE_CONTROLEE = 'Facture contrôlée';
const FICHE_DU_TRANSPORTEUR = 'Ouvrir la fiche du transporteur';
const TOUTES_SES_FACTURES = 'Toutes ses factures';
const RETOUR = 'factures des transporteurs';

export function FicheFacture() {
  const { id = '' } = useParams();
  return <Fiche key={id} id={id} />;
}

function Fiche({ id }: { id: string }) {
  const controleePar = useQuiAFait('factures_transporteur', id)('controlee_le');
  const { gasoil } = usePrixDuReseau();
  const { valeur: fiche } = useLectureSuivie(
    lectureDeLaFicheDeLaFacture(useAbonne(), { id, aujourdhui: aujourdhui(), prixDuGasoil: gasoil, controleePar }),
  );
  const [payer, poserPayer] = useState(false);
  const { payer: noterLePaiement } = useActionsPaiementsFactures();
  if (fiche === undefined) return <section className="card" aria-busy="true" aria-label={FACTURE} />;
  if (fiche === null) return <Navigate to={M.facturesTransport} replace />;
  const ouvrirLePaiement = () => poserPayer(true);
  return (
    <div className="fiche-facture-transport">
      <Fil etapes={[{ libelle: FACTURES, vers: M.facturesTransport }, { libelle: fiche.numero }]} />
      <header className="fiche-facture-transport-tete">
        <div className="titre-ecran">
          <div className="titre-de-la-saisie">
            <h1>
              {FACTURE} {fiche.numero}
            </h1>
            <Pastille ton={fiche.pastille.ton} icone={fiche.pastille.icone}>
              {fiche.pastille.libelle}
            </Pastille>
          </div>
          <p>{fiche.chapeau}</p>
        </div>
        {fiche.payable && (
          <SiSaisie zone="factures_transporteurs">
            <button type="button" className="btn p" onClick={ouvrirLePaiement}>
              {PAYER}
            </button>
          </SiSaisie>
        )}
      </header>
      <Controle fiche={fiche} />
      <div className="facture-en-deux">
        <SectionDeLaFacture fiche={fiche} payer={ouvrirLePaiement} />
        <aside className="card facture-panneau" aria-label={FACTURE_CONTROLEE}>
          <TotauxDeLaFacture
            titre={FACTURE_CONTROLEE}
            totaux={fiche.totaux}
            pied={
              <div className="fiche-facture-transport-liens">
                <Lien vers={M.transporteur(fiche.transporteur.id)} className="btn">
                  {FICHE_DU_TRANSPORTEUR}
                </Lien>
                <Lien vers={`${M.facturesTransport}?transporteur=${encodeURIComponent(fiche.transporteur.id)}&periode=tout`} className="btn">
                  {TOUTES_SES_FACTURES}
                </Lien>
              </div>
            }
          />
        </aside>
      </div>
      <RetourALaListe chemin={M.facturesTransport} nom={RETOUR} />
      {payer && (
        <FenetrePayer
          id="facture-payer"
          {...fiche.fenetre}
          payer={(paiement) => noterLePaiement({ transporteur: fiche.id }, paiement)}
          surFermeture={() => poserPayer(false)}
        />
      )}
    </div>
  );
}

function Controle({ fiche }: { fiche: FicheDeLaFactureDuTransporteur }) {
  const { retourRecu } = useActionsFacturesTransport();
  const [erreur, poserErreur] = useState<string | null>(null);
  const cocher = async (bonId: string) => {
    try {
      await retourRecu(bonId);
      poserErreur(null);
    } catch (echec) {
      poserErreur(echec instanceof EcritureRefusee ? echec.raison : RETOUR_PAS_NOTE);
    }
  };
  return (
    <section className="card" aria-labelledby="facture-controle-titre">
      <h2 id="facture-controle-titre">{CONTROLE}</h2>
      <p className="help">{CONTROLE_AIDE}</p>
      {erreur && (
        <p className="help er" role="alert">
          {erreur}
        </p>
      )}
      <div className="table-de-liste">
        <table aria-label={CONTROLE}>
          <thead>
            <tr>
              {COLONNES.map((c, rang) => (
                <th key={c} className={rang >= 2 && rang <= 4 ? 'r' : undefined}>
                  {c}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {fiche.lignes.map((l) => (
              <tr key={l.bonId} className={l.attendRetour ? 'ligne-ambre' : undefined}>
                <td>
                  <Lien vers={M.bon(l.bonId)}>
                    <Mono>{l.bon}</Mono>
                  </Lien>
                  <div className="help">{l.date}</div>
                </td>
                <td>
                  {l.station}
                  <div className="help">{l.destination}</div>
                </td>
                <td className="r num">{l.surSaFacture}</td>
                <td className="r num">{l.chezVous}</td>
                <td className="r num">
                  <strong>{l.transport}</strong>
                </td>
                <td>
                  <Pastille ton={l.controle.ton} icone={l.controle.icone}>
                    {l.controle.libelle}
                  </Pastille>
                  {l.sous && <div className="help">{l.sous}</div>}
                  {l.controle.cle === 'retour_non_recu' && (
                    <SiSaisie zone="factures_transporteurs">
                      <button type="button" className="btn sm" onClick={() => void cocher(l.bonId)}>
                        {COCHER_LE_RETOUR}
                      </button>
                    </SiSaisie>
                  )}
                </td>
              </tr>
            ))}
          </tbody>
          <tfoot>
            <tr>
              <td colSpan={2}>{fiche.pied.bons}</td>
              <td className="r num">{fiche.pied.litresFactures}</td>
              <td className="r num">{fiche.pied.litres}</td>
              <td className="r num">
                <strong>{fiche.pied.transport}</strong>
              </td>
              <td />
            </tr>
          </tfoot>
        </table>
      </div>
    </section>
  );
}
