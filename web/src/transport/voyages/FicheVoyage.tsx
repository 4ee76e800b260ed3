// The card of one trip: its header with the pills and the gesture of the step to do, the notes under it,
// its identity, its progress in four steps, the sections of the step to do, each typed in place, its money,
// and the bar at its foot. The trip is read in the worker from its own rows; what depends on its figures is said by the
// domain. Nothing shows until the trip is read; a trip this device does not have shows the not-found screen.
import { Fragment, useMemo, useState } from 'react';
import { useParams } from 'react-router';
import { type EtapeDuFil, FilDEtapes, Lien, Note, Pastille, Phrase } from '../../design';
import {
  avancementDuVoyage,
  coutsDuVoyage,
  deProduit,
  type FicheDuVoyage,
  formaterDate,
  formaterLitres,
  lieuDuDepotage,
  type VoyageVu,
} from '../../domaine';
import { useLecture } from '../../donnees/lectures';
import { useQuiAFait } from '../../socle/journal';
import { Fil } from '../../socle/coques';
import { Encart } from '../../socle/formulaires';
import { aujourdhui } from '../../socle/horloge';
import { adresseDeLaListe, Introuvable } from '../../socle/listes';
import { useSaisie, useSession } from '../../socle/session';
import { T } from '../adresses';
import { INTROUVABLES } from '../introuvables';
import {
  Chargement,
  controlesDuRetour,
  Depotage,
  FraisDeRoute,
  Retour,
  SECTION_CHARGEMENT,
  SECTION_DEPOTAGE,
  SECTION_RETOUR,
  Signature,
} from './EtapeDuVoyage';
import { BarreDuVoyage } from './BarreDuVoyage';
import { CoutsDuVoyage } from './CoutsDuVoyage';
import { FenetreForfait } from './FenetreForfait';
import { FenetrePaie } from './FenetrePaie';
import { IdentiteDuVoyage } from './IdentiteDuVoyage';
import { lectureDeLaFicheDuVoyage, useReferentielsDuBon, useRegleAuChauffeur, useStationsCarburant } from './lectures';
import {
  AJOUTER_AU_TRAJET,
  AU_RETOUR_DE,
  A_RECU_PAR,
  AVANCEMENT,
  CORRIGER_LE_FORFAIT,
  CORRIGER_LES_FRAIS,
  LIGNE_DE_TETE,
  MEME_TRAJET,
  NOTER_LE_BON_DE_RETOUR,
  NOTER_LE_BON_SIGNE,
  NOTER_LE_CHARGEMENT_AU_DEPOT,
  NOTER_LE_DEPOTAGE_A,
  NOTER_LES_FRAIS_REELS,
  RETOUR_REMIS,
  STATION_EN_ENTIER,
  TITRE,
  UN_SEUL_FORFAIT,
} from './textesDeLaFicheVoyage';
import { useActionsVoyages } from './useActionsVoyages';
import { useGestesDeLaFiche } from './useGestesDeLaFiche';
import { useSaisiesDeLaFiche } from './useSaisiesDeLaFiche';
import './ficheVoyage.css';

export function FicheVoyage() {
  const { id = '' } = useParams();
  const abonne = useSession().session?.abonne.id ?? null;
  const fiche = useLecture(lectureDeLaFicheDuVoyage(abonne, aujourdhui(), id));
  if (!fiche.valeur) return null;
  if (!fiche.valeur.voyage) return <Introuvable {...INTROUVABLES.voyage} />;
  return <Fiche key={id} voyage={fiche.valeur.voyage} aRecevoir={fiche.valeur.aRecevoir} />;
}

const ETATS_DU_FIL = { fait: 'fait', en_cours: 'en-cours', a_venir: 'a-venir' } as const;

/** Brings a section into view with the cursor in its field `champ`. */
function amener(section: string, champ?: string): void {
  document.getElementById(section)?.scrollIntoView({ block: 'start' });
  if (champ) document.getElementById(champ)?.focus({ preventScroll: true });
}

function Fiche({ voyage, aRecevoir }: { voyage: VoyageVu; aRecevoir: FicheDuVoyage['aRecevoir'] }) {
  const saisie = useSaisie('voyages');
  const actions = useActionsVoyages();
  const referentiels = useReferentielsDuBon();
  const carburant = useStationsCarburant();
  const notePar = useQuiAFait('voyages', voyage.id)('retour_remis_le');
  const saisies = useSaisiesDeLaFiche(voyage);
  const gestes = useGestesDeLaFiche(voyage);
  /** The sentence of the return slip just noted, which "Défaire" takes back. */
  const [retourNote, poserRetourNote] = useState<string | null>(null);
  const regle = useRegleAuChauffeur(voyage.id);
  const [fenetre, poserFenetre] = useState<'forfait' | 'paie' | null>(null);

  const { valeurs } = saisies;
  const { depote, contrePleinTape } = saisies;
  const avancement = useMemo(
    () =>
      avancementDuVoyage(voyage, {
        aujourdhui: aujourdhui(),
        stationsCarburant: carburant.stations,
        prixContrePlein: voyage.marketeur?.prix_contre_plein ?? 0,
        notePar,
        aRecevoir,
        depotage:
          voyage.etape === 'en_route'
            ? { depote_litres: depote, contre_plein_litres: contrePleinTape, regle_sur_place: valeurs.regleSurPlace }
            : null,
      }),
    [voyage, carburant.stations, notePar, aRecevoir, depote, contrePleinTape, valeurs.regleSurPlace],
  );
  const couts = useMemo(
    () => coutsDuVoyage(voyage, { stationsCarburant: carburant.stations, prixContrePlein: voyage.marketeur?.prix_contre_plein ?? 0 }),
    [voyage, carburant.stations],
  );
  if (!referentiels.pret || !carburant.pret) return null;
  const numero = voyage.numero_bon;
  const lieu = lieuDuDepotage(voyage.station);
  const destination = (voyage.destination?.nom || voyage.station?.localite || '').trim();
  const depot = referentiels.depots.find((d) => d.id === voyage.depot_id)?.nom ?? '';
  const produit = referentiels.produits.find((p) => p.id === voyage.produit_id)?.nom ?? '';
  const station = voyage.station
    ? voyage.station.localite
      ? STATION_EN_ENTIER.replace('{nom}', voyage.station.nom).replace('{localité}', voyage.station.localite)
      : voyage.station.nom
    : '';
  const camion = voyage.camion ? { id: voyage.camion.id, kilometrage: voyage.camion.kilometrage } : null;
  const gesteDuPas = saisie && !gestes.enAttente;
  const signe = voyage.bon_signe === 1;
  const fraisNonRemis =
    (voyage.etape === 'en_route' || voyage.etape === 'retour_attendu') && !voyage.frais_route_remis_le && voyage.forfait_frais_route > 0;

  const noterBonSigne = () => void gestes.faire({}, () => actions.noterBonSigne(voyage.id));
  const noterRetour = async () => {
    const { controles, jour, km } = controlesDuRetour(saisies);
    const recuPar = valeurs.retourRecuPar.trim() || null;
    const ecrit = await gestes.faire(controles, () =>
      actions.noterRetourRemis(voyage.id, {
        retour_remis_le: jour ?? '',
        retour_recu_par: recuPar,
        km_retour: km,
        camion,
        circonstance: AU_RETOUR_DE.replace('{destination}', destination).trim(),
      }),
    );
    if (ecrit && jour) {
      const aQui = recuPar ? A_RECU_PAR.replace('{reçu par}', recuPar) : '';
      poserRetourNote(`${RETOUR_REMIS.replace('{numéro}', numero).replace('{jj/mm/aaaa}', formaterDate(jour))}${aQui}.`);
    }
  };
  const defaire = async () => {
    if (await gestes.faire({}, () => actions.remettreLeRetourEnAttente(voyage.id))) poserRetourNote(null);
  };

  let geste: { libelle: string; faire: () => void } | null = null;
  if (voyage.etape === 'a_charger') {
    geste = { libelle: NOTER_LE_CHARGEMENT_AU_DEPOT, faire: () => amener(SECTION_CHARGEMENT, 'voyage-charge_litres') };
  } else if (voyage.etape === 'en_route') {
    geste = { libelle: NOTER_LE_DEPOTAGE_A.replace('{lieu}', lieu), faire: () => amener(SECTION_DEPOTAGE, 'voyage-depote_litres') };
  } else if (voyage.etape === 'retour_attendu' && !signe) {
    geste = { libelle: NOTER_LE_BON_SIGNE, faire: noterBonSigne };
  } else if (voyage.etape === 'retour_attendu') {
    geste = {
      libelle: NOTER_LE_BON_DE_RETOUR,
      faire: () => {
        amener(SECTION_RETOUR);
        void noterRetour();
      },
    };
  }

  const lead = LIGNE_DE_TETE.replace('{marketeur}', voyage.marketeur?.nom ?? '')
    .replace('{station en entier}', station)
    .replace('{litres} L', formaterLitres(voyage.litres_bon))
    .replace('{du produit}', produit ? deProduit(produit) : '')
    .replace('{jj/mm/aaaa}', formaterDate(voyage.date_bon));
  const etapes: EtapeDuFil[] = avancement.etapes.map((e) => ({
    cle: e.libelle,
    nom: e.libelle,
    etat: ETATS_DU_FIL[e.etat],
    detail: (
      <>
        <Phrase de={e.detail} />
        {e.sousDetail && (
          <>
            <br />
            <Phrase de={e.sousDetail} />
          </>
        )}
      </>
    ),
  }));
  const { notes } = avancement;
  const tete = voyage.trajet_id || voyage.id;
  const propres = { voyage, saisies, gestes };

  return (
    <div className="fiche-voyage fiche-en-colonnes">
      <Fil etapes={[{ libelle: INTROUVABLES.voyage.liste, vers: adresseDeLaListe(T.voyages) }, { libelle: numero }]} mono />
      <header className="tete-de-fiche">
        <div className="titre-de-fiche">
          <h1>{TITRE.replace('{numéro}', numero)}</h1>
          {avancement.pastilles.map((p) => (
            <Pastille key={p.texte} ton={p.ton}>
              {p.texte}
            </Pastille>
          ))}
        </div>
        {gesteDuPas && geste && (
          <button type="button" className="btn p" disabled={gestes.enCours} onClick={geste.faire}>
            {geste.libelle}
          </button>
        )}
      </header>
      <p className="ligne-de-tete">{lead}</p>

      {retourNote && <Encart confirmation={{ phrase: retourNote }} defaire={() => void defaire()} enCours={gestes.enCours} />}
      {notes.creation && (
        <Note>
          <Phrase de={notes.creation} />
        </Note>
      )}
      {notes.trajet && (
        <Note>
          {MEME_TRAJET}
          {notes.trajet.autres.map((autre, rang) => (
            <Fragment key={autre.id}>
              {rang > 0 && ', '}
              <Lien vers={T.voyage(autre.id)} className="mono">
                {autre.numero}
              </Lien>
            </Fragment>
          ))}
          {UN_SEUL_FORFAIT}
          {notes.trajet.ajouter && saisie && (
            <>
              {' '}
              <Lien vers={`${T.voyageNouveau}?trajet=${encodeURIComponent(tete)}`} className="btn">
                {AJOUTER_AU_TRAJET}
              </Lien>
            </>
          )}
        </Note>
      )}
      {notes.retour && (
        <Note ton={voyage.retourEnRetard ? 'er' : 'al'}>
          <Phrase de={notes.retour} />
        </Note>
      )}
      {gestes.generale && (
        <Note ton="er" icone="attention" alerte>
          {gestes.generale}
        </Note>
      )}

      <FilDEtapes nom={AVANCEMENT.replace('{numéro}', numero)} etapes={etapes} />

      <div className="corps-de-fiche">
        <div className="colonne">
          {gesteDuPas && voyage.etape === 'a_charger' && (
            <Chargement {...propres} depot={depot} destination={destination} ecrire={(s) => actions.enregistrerChargement(voyage.id, s)} />
          )}
          {gesteDuPas && fraisNonRemis && <FraisDeRoute {...propres} ecrire={(jour) => actions.noterFraisRemis(voyage.id, jour)} />}
          {gesteDuPas && voyage.etape === 'en_route' && (
            <Depotage {...propres} lieu={lieu} depotage={avancement.depotage} ecrire={(s) => actions.enregistrerDepotage(voyage.id, s)} />
          )}
          {gesteDuPas && voyage.etape === 'retour_attendu' && !signe && (
            <Signature gestes={gestes} ecrire={() => actions.noterBonSigne(voyage.id)} />
          )}
          {gesteDuPas && voyage.etape === 'retour_attendu' && <Retour {...propres} noter={() => void noterRetour()} />}
        </div>
        <div className="colonne">
          <IdentiteDuVoyage voyage={voyage} depot={depot} station={station} produit={produit} />
          <CoutsDuVoyage
            couts={couts}
            gestes={
              saisie &&
              voyage.etape !== 'annule' &&
              (voyage.frais_au !== 'frais_reels' ? (
                !regle && (
                  <button type="button" className="btn sm" onClick={() => poserFenetre('forfait')}>
                    {CORRIGER_LE_FORFAIT}
                  </button>
                )
              ) : (
                voyage.forfait_compte && (
                  <button type="button" className="btn sm" onClick={() => poserFenetre('paie')}>
                    {voyage.frais_reels === null && voyage.etape !== 'a_charger' ? NOTER_LES_FRAIS_REELS : CORRIGER_LES_FRAIS}
                  </button>
                )
              ))
            }
          />
        </div>
      </div>
      <BarreDuVoyage voyage={voyage} seul={notes.trajet === null} />
      {fenetre === 'forfait' && <FenetreForfait voyage={voyage} fermer={() => poserFenetre(null)} />}
      {fenetre === 'paie' && <FenetrePaie voyage={voyage} regle={regle} fermer={() => poserFenetre(null)} />}
    </div>
  );
}
