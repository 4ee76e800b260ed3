// The bar at the foot of a trip's card: the way back to the list as it was left, a note added to this trip
// when it is alone and not unloaded yet (it becomes the run's head), cancelling it before its loading (asked
// first, for a profile with the gesture "annuler"), and the one record it leads to: its invoice, its truck
// on the road, or the travel costs.
import { useState } from 'react';
import { Icone, Lien } from '../../design';
import type { VoyageVu } from '../../domaine';
import { Question } from '../../socle/formulaires';
import { RetourALaListe } from '../../socle/listes';
import { SiSaisie } from '../../socle/session';
import { T } from '../adresses';
import {
  AJOUTER_AU_TRAJET,
  ANNULER_LE_VOYAGE,
  ANNULER_LE_VOYAGE_DU_BON,
  GARDER_LE_VOYAGE,
  IL_RESTE_DANS_LA_LISTE,
  OUVRIR_LA_FACTURE,
  OUVRIR_LE_CAMION,
  VOIR_LES_FORFAITS,
  VOYAGES,
} from './textesDeLaFicheVoyage';
import { useActionsVoyages } from './useActionsVoyages';

/** `seul`: the trip belongs to no run. */
export function BarreDuVoyage({ voyage, seul }: { voyage: VoyageVu; seul: boolean }) {
  const { annulerVoyage } = useActionsVoyages();
  const [question, poserQuestion] = useState(false);
  const numero = voyage.numero_bon;
  const ouvrir = voyage.facture
    ? { vers: T.facture(voyage.facture.id), libelle: OUVRIR_LA_FACTURE.replace('{numéro}', voyage.facture.numero) }
    : voyage.etape === 'en_route' && voyage.camion
      ? { vers: T.camion(voyage.camion.id), libelle: OUVRIR_LE_CAMION.replace('{immatriculation}', voyage.camion.immatriculation) }
      : { vers: T.frais, libelle: VOIR_LES_FORFAITS };

  return (
    <div className="barre-saisie">
      <RetourALaListe chemin={T.voyages} nom={VOYAGES} />
      {seul && (voyage.etape === 'a_charger' || voyage.etape === 'en_route') && (
        <SiSaisie zone="voyages">
          <Lien vers={`${T.voyageNouveau}?trajet=${encodeURIComponent(voyage.id)}`} className="btn">
            {AJOUTER_AU_TRAJET}
          </Lien>
        </SiSaisie>
      )}
      {voyage.etape === 'a_charger' && (
        <SiSaisie zone="voyages" geste="annuler">
          <button type="button" className="btn d" onClick={() => poserQuestion(true)}>
            <Icone nom="croix" />
            {ANNULER_LE_VOYAGE}
          </button>
        </SiSaisie>
      )}
      <Lien vers={ouvrir.vers} className="btn">
        {ouvrir.libelle}
      </Lien>
      {question && (
        <Question
          id={`annuler-${voyage.id}`}
          titre={ANNULER_LE_VOYAGE_DU_BON.replace('{numéro}', numero)}
          explication={IL_RESTE_DANS_LA_LISTE}
          libelleGarder={GARDER_LE_VOYAGE}
          libelleConfirmer={ANNULER_LE_VOYAGE}
          confirmer={() => annulerVoyage(voyage.id)}
          surFermeture={() => poserQuestion(false)}
        />
      )}
    </div>
  );
}
