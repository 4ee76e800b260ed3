// The client's request, when one note serves or will serve the order: who, where, at what price of the day,
// what and with which carrier; its bar leads to the client, ends the order, or leads to its note.
import { Icone, Lien, N } from '../../design';
import { duProduit, formaterLitres, formaterParLitre, formaterTelephone, GASOIL, libelleDeLaRemise, prixDeLaStation } from '../../domaine';
import { RetourALaListe } from '../../socle/listes';
import { useSaisie } from '../../socle/session';
import { M } from '../adresses';
import { usePrixDuReseau } from '../lectures';
import { FinDeLaCommande } from './FinDeLaCommande';
import { TarifEtZone } from './TarifEtZone';
import {
  CLIENT,
  DESTINATION,
  LA_DEMANDE,
  LISTE_DES_COMMANDES,
  LITRES_DU_PRODUIT,
  NOUVEAU_BON,
  OUVRIR_LA_FICHE_DU_CLIENT,
  OUVRIR_LE_BON,
  PRIX_DU_JOUR,
  PRIX_LE_LITRE,
  PRODUIT_ET_QUANTITE,
  PROPRIETAIRE_OU_GERANT,
  STATION,
  TRANSPORTEUR,
  VOIR_LES_SOMMIERS,
} from './textesDeLaFiche';
import type { Fiche } from './useFiche';

export interface ProprietesLaDemande {
  fiche: Fiche;
  /** One sommier serves the whole order to handle. */
  unSeulBon: boolean;
}

export function LaDemande({ fiche, unSeulBon }: ProprietesLaDemande) {
  const { commande, client, station, destination, transporteur, produit, perequation } = fiche;
  const saisieDesBons = useSaisie('bons_livraison');
  const prixDuReseau = usePrixDuReseau();
  const gasoil = commande.produit_id === GASOIL;
  const reseau = gasoil ? prixDuReseau.gasoil : prixDuReseau.essence;
  const seulBon = commande.bons.length === 1 ? commande.bons[0]! : null;

  return (
    <>
      <section className="card la-demande">
        <div className="sh">
          <h2>{LA_DEMANDE}</h2>
        </div>
        <div className="row">
          <span>{CLIENT}</span>
          <span>{client && <Lien vers={M.client(client.id)}>{client.nom}</Lien>}</span>
        </div>
        {station && station.nom !== client?.nom && (
          <div className="row">
            <span>{STATION}</span>
            <span>{station.nom}</span>
          </div>
        )}
        <div className="row">
          <span>{DESTINATION}</span>
          <span>
            {destination?.nom}
            {destination && <TarifEtZone destination={destination} perequation={perequation} />}
          </span>
        </div>
        <div className="row">
          <span>{PRIX_DU_JOUR}</span>
          <span>
            {station && libelleDeLaRemise([gasoil ? station.remise_gasoil : station.remise_essence])[0]}
            {station && reseau !== null && (
              <span className="sous-la-valeur">
                <N>{PRIX_LE_LITRE.replace('{prix}', formaterParLitre(prixDeLaStation(reseau, station, commande.produit_id)))}</N>
              </span>
            )}
          </span>
        </div>
        <div className="row">
          <span>{PROPRIETAIRE_OU_GERANT}</span>
          <span>
            {commande.proprietaire_gerant}
            {commande.telephone && <span className="sous-la-valeur">{formaterTelephone(commande.telephone)}</span>}
          </span>
        </div>
        <div className="row">
          <span>{PRODUIT_ET_QUANTITE}</span>
          <span>
            {LITRES_DU_PRODUIT.replace('{litres}', formaterLitres(commande.quantite_litres)).replace(
              '{du produit}',
              duProduit([{ produitId: commande.produit_id, nom: produit?.nom ?? null }])[0]!,
            )}
          </span>
        </div>
        {transporteur && (
          <div className="row last">
            <span>{TRANSPORTEUR}</span>
            <span>
              <Lien vers={M.transporteurs}>{transporteur.nom}</Lien>
            </span>
          </div>
        )}
      </section>
      <div className="barre-saisie">
        <RetourALaListe chemin={M.commandes} nom={LISTE_DES_COMMANDES} />
        {client && (
          <Lien vers={M.client(client.id)} className="btn">
            {OUVRIR_LA_FICHE_DU_CLIENT}
          </Lien>
        )}
        <FinDeLaCommande commande={commande} en="barre" />
        {commande.etat === 'a_traiter' ? (
          unSeulBon ? (
            saisieDesBons && (
              <Lien vers={M.bonNouveauPour(commande.id)} className="btn p">
                <Icone nom="plus" />
                {NOUVEAU_BON}
              </Lien>
            )
          ) : (
            <Lien vers={M.sommiers} className="btn">
              {VOIR_LES_SOMMIERS}
            </Lien>
          )
        ) : (
          seulBon && (
            <Lien vers={M.bon(seulBon.id)} className="btn p">
              {OUVRIR_LE_BON.replace('{numéro}', seulBon.numeroComplet)}
            </Lien>
          )
        )}
      </div>
    </>
  );
}
