// A new trip: the paper note of the marketer copied as it is written, the truck and the driver, and beside
// them the driver's allowance and pay with what the trip will yield. With `trajet` the note joins that
// trip's run (same truck, same driver). Opened from "Corriger", it is filled with the refused trip and its
// stages; saving the correction closes the refusal. Success lands on the trip's card, in place of the form.
import { type FormEvent, useState } from 'react';
import { useNavigate, useSearchParams } from 'react-router';
import { Note } from '../../design';
import { confirmationDuVoyage, type LigneEtapesVoyage, type LigneVoyages } from '../../domaine';
import { useLecture } from '../../donnees/lectures';
import { RaisonDuRefus, type SaisieRefusee, useSaisieRefusee } from '../../socle/envois';
import { avecConfirmation, Question, useFormulaireAuClavier } from '../../socle/formulaires';
import { BarreDuFormulaire, EnTeteDuFormulaire } from '../../socle/formulaires/cadre';
import { aujourdhui } from '../../socle/horloge';
import { useSession } from '../../socle/session';
import { T } from '../adresses';
import { useCamionsTransport, useChauffeursTransport, useReglagesTransportLus } from '../lectures';
import { ChampsDuVoyage } from './ChampsDuVoyage';
import { ForfaitDuVoyage } from './ForfaitDuVoyage';
import { lectureDuNouveauVoyage, useForfaits, useReferentielsDuBon, useStationsCarburant } from './lectures';
import {
  CHAPO,
  ENREGISTRER_LE_VOYAGE,
  NOUVEAU_VOYAGE,
  PAPIER_EXPIRE,
  REVENIR_AU_VOYAGE,
  SUR_LE_MEME_TRAJET,
  VOYAGES,
} from './textesDuNouveauVoyage';
import { type ListesDuVoyage, useSaisieVoyage, valeurDeDepart } from './useSaisieVoyage';
import './nouveauVoyage.css';

export function NouveauVoyage() {
  const [parametres] = useSearchParams();
  const correction = useSaisieRefusee();
  const refuse = (correction.saisie?.lignes('voyages')[0] ?? null) as Partial<LigneVoyages> | null;
  const trajet = refuse ? (refuse.trajet_id ?? null) : parametres.get('trajet');
  const abonne = useSession().session?.abonne.id ?? null;
  const voyages = useLecture(lectureDuNouveauVoyage(abonne, aujourdhui(), trajet));
  const referentiels = useReferentielsDuBon();
  const forfaits = useForfaits();
  const carburant = useStationsCarburant();
  const camions = useCamionsTransport();
  const chauffeurs = useChauffeursTransport();
  const reglages = useReglagesTransportLus();
  const pret =
    correction.pret && voyages.pret && referentiels.pret && forfaits.pret && carburant.pret && camions.pret && chauffeurs.pret && reglages.pret;
  if (!pret || !voyages.valeur) return null;
  const listes: ListesDuVoyage = {
    referentiels,
    forfaits,
    camions: camions.camions,
    chauffeurs: chauffeurs.chauffeurs,
    reglages: reglages.reglages,
    voyages: voyages.valeur,
  };
  const etapes = (correction.saisie?.lignes('etapes_voyage') ?? []) as Partial<LigneEtapesVoyage>[];
  return (
    <Saisie
      key={`${trajet ?? ''}:${correction.cle ?? ''}`}
      listes={listes}
      depart={valeurDeDepart(listes, refuse, etapes)}
      stationsCarburant={carburant.stations}
      correction={correction.saisie}
    />
  );
}

interface ProprietesSaisie {
  listes: ListesDuVoyage;
  depart: ReturnType<typeof valeurDeDepart>;
  stationsCarburant: ReturnType<typeof useStationsCarburant>['stations'];
  /** The refused entry being corrected: its reason stands at the head. */
  correction: SaisieRefusee | null;
}

function Saisie({ listes, depart, stationsCarburant, correction }: ProprietesSaisie) {
  const naviguer = useNavigate();
  const saisie = useSaisieVoyage(depart, listes);
  const { tete } = listes.voyages;
  const sortie = tete ? T.voyage(tete.id) : T.voyages;
  const formulaire = useFormulaireAuClavier({ quitter: () => naviguer(sortie) });
  const [reponse, poserReponse] = useState<((oui: boolean) => void) | null>(null);

  const enregistrer = () =>
    saisie.enregistrer(
      () => new Promise<boolean>((repondre) => poserReponse(() => repondre)),
      async (id, numero, litres) => {
        try {
          await correction?.clore();
        } catch {
          // The refusal stays listed on "À envoyer et refusés", where "Rien à corriger" closes it.
        }
        naviguer(T.voyage(id), { replace: true, state: avecConfirmation({ phrase: confirmationDuVoyage(numero, litres) }) });
      },
    );
  const soumettre = (evenement: FormEvent) => {
    evenement.preventDefault();
    enregistrer();
  };
  const repondre = (oui: boolean) => {
    reponse?.(oui);
    poserReponse(null);
  };

  return (
    <>
      <form ref={formulaire} className="nouveau-voyage" onSubmit={soumettre} noValidate>
        <EnTeteDuFormulaire fil={[{ libelle: VOYAGES, vers: T.voyages }, { libelle: NOUVEAU_VOYAGE }]} titre={NOUVEAU_VOYAGE} introduction={CHAPO} />
        {correction && <RaisonDuRefus saisie={correction} />}
        {tete && <Note>{SUR_LE_MEME_TRAJET.replace('{numéro}', tete.numero_bon)}</Note>}
        <div className="nouveau-voyage-en-deux">
          <div className="nouveau-voyage-champs">
            <ChampsDuVoyage saisie={saisie} listes={listes} />
          </div>
          <ForfaitDuVoyage saisie={saisie} stationsCarburant={stationsCarburant} surUnTrajet={tete !== null} />
        </div>
        <BarreDuFormulaire erreur={saisie.erreurGenerale} annuler={() => naviguer(sortie)} enregistrer={ENREGISTRER_LE_VOYAGE} enCours={saisie.enCours} />
      </form>
      {reponse && saisie.chiffres.question && (
        <Question
          id="voyage-papier-expire"
          titre={PAPIER_EXPIRE}
          explication={saisie.chiffres.question}
          libelleGarder={REVENIR_AU_VOYAGE}
          libelleConfirmer={ENREGISTRER_LE_VOYAGE}
          danger={false}
          confirmer={() => repondre(true)}
          surFermeture={() => repondre(false)}
        />
      )}
    </>
  );
}
