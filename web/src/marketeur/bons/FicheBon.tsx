// The card of one delivery note: where it stands, the confirmation of its print, its eight steps with
// the gesture on the next one, its arrival at the station, its figures and invoice, its sommier and
// transport, and the way back to the list. A note taken over from earlier files is shown for history.
import { useMemo, useState } from 'react';
import { Navigate, useParams } from 'react-router';
import { Appel, Lien, Note, Pastille } from '../../design';
import {
  annulerBon,
  type BonVu,
  derniereEtape,
  duProduit,
  ETATS_DU_BON_DE_LIVRAISON,
  EXEMPLAIRES_PAR_DEFAUT,
  etapeSuivante,
  etatBon,
  formaterJourMois,
  formaterLitres,
  jourDeLInstant,
  numeroDeCommande,
  retourEnRetard,
} from '../../domaine';
import { useBandeauSansReseau, Fil } from '../../socle/coques';
import { adresseDeLaListe, RetourALaListe } from '../../socle/listes';
import { useGeste, useSaisie, useSessionOuverte } from '../../socle/session';
import { T } from '../../transport/adresses';
import { M } from '../adresses';
import { useBon, useCamions, useCommande, useReglages, useRetardDuRetour, useSommiers, useTransporteurs } from '../lectures';
import { EtatBon } from '../pieces/EtatBon';
import { AnnulerLeBon } from './AnnulerLeBon';
import { ArriveeALaStation } from './ArriveeALaStation';
import { BonEnChiffres } from './BonEnChiffres';
import { ConfirmationDImpression } from './ConfirmationDImpression';
import { CocherLEtape, NotesDesEtapes, useEtapesACocher } from './cocher';
import { EtapesDuBon } from './EtapesDuBon';
import { ReimprimerLeBon } from './ReimprimerLeBon';
import { FilDesEtapes } from './FilDesEtapes';
import { useFactureDuBon, useNoteDeLaFacture, useVoyageDuBon } from './lectures';
import { SommierEtVoyage } from './SommierEtVoyage';
import {
  ANNULER_LE_BON,
  BON_ANNULE,
  BON_DE_LIVRAISON,
  BON_REPRIS,
  BONS_DE_LIVRAISON,
  BONS_DE_LIVRAISON_EN_MINUSCULES,
  CHANGEMENT_NON_ENREGISTRE,
  ETAPE_COMPLETER,
  COMPLETER_ET_IMPRIMER,
  ETAPES_FRANCHIES,
  ISSU_DE_LA_COMMANDE,
  LE_NUMERO_RESTE,
  LIGNE_DE_TETE,
  NE_S_ANNULE_PLUS,
  NUMERO_A_VENIR,
  RECLAMER_LE_RETOUR,
  REIMPRIMER,
  REPRIS_LE,
  REPRIS_NE_S_ANNULE_PAS,
  SANS_RESEAU,
} from './textes';
import './bons.css';

export function FicheBon() {
  const { id = '' } = useParams();
  const bon = useBon(id);
  if (bon === undefined) return null;
  if (bon === null) return <Navigate to={M.bons} replace />;
  return <Fiche bon={bon} />;
}

function Fiche({ bon }: { bon: BonVu }) {
  useBandeauSansReseau(SANS_RESEAU);
  const session = useSessionOuverte();
  const saisie = useSaisie('bons_livraison');
  const imprimerBons = useGeste('imprimer_bons');
  const { reglages } = useReglages();
  const retard = useRetardDuRetour();
  const { sommiers } = useSommiers();
  const camions = useCamions();
  const transporteurs = useTransporteurs();
  const note = useNoteDeLaFacture(bon);
  const facture = useFactureDuBon(bon.id);
  const voyage = useVoyageDuBon(bon.numeroComplet);
  const etapes = useEtapesACocher(bon, CHANGEMENT_NON_ENREGISTRE);
  const [annulation, poserAnnulation] = useState(false);
  const [reimpression, poserReimpression] = useState(false);
  /** The reprint's confirmation sentence. */
  const [reimprime, poserReimprime] = useState<string | null>(null);

  const commande = useCommande(bon.bon_commande_id) ?? null;
  const sommier = sommiers.find((s) => s.id === bon.sommier_id) ?? null;
  const propre = transporteurs.find((t) => t.id === bon.transporteur_id)?.propre === 1;
  const exemplaires = reglages?.exemplaires_liasse ?? EXEMPLAIRES_PAR_DEFAUT;
  const imprime = bon.imprime_le !== null && bon.annule_le === null;
  const repris = bon.repris_le != null;
  const { etat, enRetard, aucuneEtape, suivante, annulable } = useMemo(
    () => ({
      etat: etatBon([bon])[0]!,
      enRetard: retourEnRetard([bon], retard.aujourdhui, retard.seuil)[0]!,
      aucuneEtape: derniereEtape([bon])[0] === null,
      suivante: etapeSuivante([bon])[0] ?? null,
      annulable: annulerBon(bon).ok,
    }),
    [bon, retard],
  );
  const libelleDeLEtat = etat === 'en_circuit' ? undefined : ETATS_DU_BON_DE_LIVRAISON[enRetard ? 'retour_en_retard' : etat]?.long;
  const numeroDeLaCommande = numeroDeCommande([commande?.numero ?? null])[0]!;
  const confirmation = imprime && aucuneEtape;
  const reimpressionPermise = imprime && saisie && imprimerBons && session.appareil.emetteur;
  const boutonReimprimer = (
    <button type="button" className="btn" onClick={() => poserReimpression(true)}>
      {REIMPRIMER}
    </button>
  );

  let versLeVoyage: string | null = null;
  if (session.abonne.modules.transport && voyage.lu) {
    if (propre && voyage.voyage) versLeVoyage = T.voyage(voyage.voyage);
    else if (!propre && etat === 'en_route') versLeVoyage = voyage.voyage ? T.voyage(voyage.voyage) : T.voyages;
  }

  const [avantLaStation, apresLaStation] = LIGNE_DE_TETE.replace('{destination}', bon.destination_nom)
    .replace('{litres}', formaterLitres(bon.quantite_litres))
    .replace('{du produit}', duProduit([{ produitId: bon.produit_id }])[0]!)
    .replace('{date}', formaterJourMois(bon.date_bon))
    .split('{station}');

  return (
    <div className="fiche-bon fiche-en-colonnes">
      <Fil etapes={[{ libelle: BONS_DE_LIVRAISON, vers: adresseDeLaListe(M.bons) }, { libelle: bon.numeroComplet }]} mono />
      <header className="tete-du-bon tete-de-fiche">
        <div className="titre-du-bon titre-de-fiche">
          <h1>{BON_DE_LIVRAISON}</h1>
          {bon.numero === null ? (
            <Pastille ton="at">{NUMERO_A_VENIR}</Pastille>
          ) : (
            <span className="numero-de-la-fiche mono">{bon.numeroComplet}</span>
          )}
          <EtatBon bon={bon} retard={retard} libelle={libelleDeLEtat} />
        </div>
        <div className="gestes-du-bon">
          {reimpressionPermise && !confirmation && boutonReimprimer}
          {bon.imprime_le === null && bon.annule_le === null && saisie && (
            <Lien vers={M.bonCompleter(bon.id)} className="btn">
              {session.appareil.emetteur ? COMPLETER_ET_IMPRIMER : ETAPE_COMPLETER}
            </Lien>
          )}
          {saisie && <CocherLEtape etapes={etapes} />}
        </div>
      </header>
      <p className="ligne-de-tete">
        {avantLaStation}
        <Lien vers={M.client(bon.client_id)}>{bon.station_nom ?? bon.client_nom}</Lien>
        {apresLaStation}
        {bon.bon_commande_id !== null ? (
          <>
            {ISSU_DE_LA_COMMANDE.split('{commande}')[0]}
            <Lien vers={M.commande(bon.bon_commande_id)}>{numeroDeLaCommande}</Lien>
          </>
        ) : (
          REPRIS_LE.replace('{date}', formaterJourMois(jourDeLInstant(bon.repris_le ?? bon.cree_le)))
        )}
      </p>

      {confirmation && bon.imprime_le && (
        <ConfirmationDImpression bon={bon} imprimeLe={bon.imprime_le} exemplaires={exemplaires} commande={commande} reimprime={reimprime}>
          {reimpressionPermise && boutonReimprimer}
        </ConfirmationDImpression>
      )}

      {repris ? (
        <Note>{BON_REPRIS.replace('{date}', formaterJourMois(jourDeLInstant(bon.repris_le ?? bon.cree_le)))}</Note>
      ) : (
        <FilDesEtapes bon={bon} />
      )}

      <div className="corps-de-fiche">
        <div className="colonne">
          {!repris && (
            <EtapesDuBon bon={bon} exemplaires={exemplaires} geste={saisie ? <CocherLEtape etapes={etapes} /> : undefined} />
          )}
          <NotesDesEtapes etapes={etapes} />
          {!repris && bon.annule_le === null && (saisie || bon.arrivee_saisie_le !== null) && (
            <ArriveeALaStation
              bon={bon}
              factureDuTransporteur={facture?.numero ?? null}
              surUneFacture={note.facture !== null || facture !== null}
              saisie={saisie}
            />
          )}
        </div>
        <div className="colonne">
          <BonEnChiffres bon={bon} note={note} />
          <SommierEtVoyage
            bon={bon}
            sommier={sommier}
            camion={camions.get(bon.camion_id ?? '') ?? null}
            facture={facture}
            propre={propre}
            versLeVoyage={versLeVoyage}
            sansVoyage={propre && voyage.lu && imprime && voyage.voyage === null}
          />
        </div>
      </div>

      {reimprime && !confirmation && (
        <div role="status">
          <Note ton="ok" icone="coche">
            {reimprime}
          </Note>
        </div>
      )}

      <div className="barre-saisie barre-du-bon">
        <RetourALaListe chemin={M.bons} nom={BONS_DE_LIVRAISON_EN_MINUSCULES} />
        {saisie && !repris && annulable && (
          <button type="button" className="btn" onClick={() => poserAnnulation(true)}>
            {ANNULER_LE_BON}
          </button>
        )}
        <span className="help">
          {repris ? REPRIS_NE_S_ANNULE_PAS : annulable ? LE_NUMERO_RESTE : bon.annule_le !== null ? BON_ANNULE : NE_S_ANNULE_PLUS}
        </span>
        {etat === 'retour_attendu' && suivante !== null && (
          <Appel libelle={RECLAMER_LE_RETOUR} nom={bon.chauffeur_nom} telephone={bon.chauffeur_telephone} />
        )}
        {imprime && !repris && suivante === null && <Pastille ton="ok" icone="coche">{ETAPES_FRANCHIES}</Pastille>}
      </div>
      {reimpression && (
        <ReimprimerLeBon bon={bon} surFermeture={() => poserReimpression(false)} surReimpression={poserReimprime} />
      )}
      {annulation && (
        <AnnulerLeBon
          bon={bon}
          codeSommier={sommier?.code ?? null}
          surFermeture={() => poserAnnulation(false)}
          surAnnulation={() => undefined}
        />
      )}
    </div>
  );
}
