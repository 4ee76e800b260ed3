// A trip's card on the phone. Opened on a trip on the road, or whose unloading awaits the manager's signed
// note, it is the phone's card, which records the unloading and the signed note; otherwise the office card
// laid out for the phone. The choice is made once per trip, so that the card stays with its confirmation after
// an unloading. A trip this device does not have sends to the trip list.
import { useMemo, useState } from 'react';
import { Navigate, useParams } from 'react-router';
import { Note } from '../../design';
import { TitreCache } from '../../design/telephone';
import { chiffresDuVoyageAuTelephone, depotageAConfirmer, type VoyageVu } from '../../domaine';
import { useLecture } from '../../donnees/lectures';
import { EcranDuBureau, EnteteDetail, PiedTelephone } from '../../socle/coques';
import { useEnregistrement } from '../../socle/formulaires';
import { echecDeLEnregistrement } from '../../socle/formulaires/echec';
import { aujourdhui } from '../../socle/horloge';
import { useSaisie, useSession } from '../../socle/session';
import { T } from '../adresses';
import { FicheVoyage } from '../voyages/FicheVoyage';
import { lectureDeLaFicheDuVoyage } from '../voyages/lectures';
import { STATION_EN_ENTIER, TITRE } from '../voyages/textesDeLaFicheVoyage';
import { useActionsVoyages } from '../voyages/useActionsVoyages';
import { ChiffresDuVoyage, DepotageAuTelephone, PAS_ENREGISTRE } from './DepotageAuTelephone';
import './telephone.css';

const BON_DE_LIVRAISON = 'Bon de livraison';
const VOYAGES = 'Voyages';
const NOTER_LE_BON_SIGNE = 'Noter le bon de livraison signé par le gérant';
const PAS_NOTE_SIGNE =
  "Le bon de livraison n'est pas noté signé par le gérant : il ne se facture qu'une fois livré et signé.";

export function FicheVoyageTelephone() {
  const { id = '' } = useParams();
  const abonne = useSession().session?.abonne.id ?? null;
  const fiche = useLecture(lectureDeLaFicheDuVoyage(abonne, aujourdhui(), id));
  if (!fiche.valeur) return null;
  if (!fiche.valeur.voyage) return <Navigate to={T.voyages} replace />;
  return <Choix key={id} voyage={fiche.valeur.voyage} />;
}

const auTelephone = (voyage: VoyageVu): boolean => voyage.etape === 'en_route' || depotageAConfirmer([voyage])[0] === true;

function Choix({ voyage }: { voyage: VoyageVu }) {
  const [duTelephone] = useState(() => auTelephone(voyage));
  if (!duTelephone) {
    return (
      <EcranDuBureau>
        <FicheVoyage />
      </EcranDuBureau>
    );
  }
  return <CarteDuVoyage voyage={voyage} />;
}

function CarteDuVoyage({ voyage }: { voyage: VoyageVu }) {
  const saisie = useSaisie('voyages');
  const actions = useActionsVoyages();
  const { enCours, enregistrer } = useEnregistrement();
  /** The sentence of the unloading just recorded. */
  const [enregistre, poserEnregistre] = useState<string | null>(null);
  const [echecDuBon, poserEchecDuBon] = useState<string | null>(null);
  const station = voyage.station;
  const sous = station ? (station.localite ? STATION_EN_ENTIER.replace('{nom}', station.nom).replace('{localité}', station.localite) : station.nom) : undefined;
  const chiffres = useMemo(() => chiffresDuVoyageAuTelephone(voyage), [voyage]);
  const signeAttendu = useMemo(() => depotageAConfirmer([voyage])[0] === true, [voyage]);

  const noterLeBonSigne = () =>
    void enregistrer(async () => {
      try {
        await actions.noterBonSigne(voyage.id);
        poserEchecDuBon(null);
      } catch (echec) {
        poserEchecDuBon(echecDeLEnregistrement(echec, [], PAS_ENREGISTRE).generale);
      }
    });

  return (
    <>
      <EnteteDetail retour={{ libelle: VOYAGES, vers: T.voyages }} titre={BON_DE_LIVRAISON} mono={voyage.numero_bon} sous={sous} />
      <TitreCache titre={TITRE.replace('{numéro}', voyage.numero_bon)} />
      <section className="card carte-du-voyage" aria-label={BON_DE_LIVRAISON}>
        <ChiffresDuVoyage chiffres={chiffres.voyage} />
      </section>
      {voyage.etape === 'en_route' && saisie ? (
        <DepotageAuTelephone voyage={voyage} enCours={enCours} enregistrer={enregistrer} surEnregistre={poserEnregistre} />
      ) : (
        chiffres.depotage && (
          <section className="card carte-du-voyage" aria-label="Le dépotage">
            <ChiffresDuVoyage chiffres={chiffres.depotage} />
          </section>
        )
      )}
      {enregistre && (
        <Note ton="ok" icone="coche">
          {enregistre}
        </Note>
      )}
      {signeAttendu && <Note icone="info">{PAS_NOTE_SIGNE}</Note>}
      {echecDuBon && (
        <Note ton="er" icone="attention" alerte>
          {echecDuBon}
        </Note>
      )}
      {saisie && signeAttendu && (
        <PiedTelephone>
          <button type="button" className="btn big" disabled={enCours} onClick={noterLeBonSigne}>
            {NOTER_LE_BON_SIGNE}
          </button>
        </PiedTelephone>
      )}
    </>
  );
}
