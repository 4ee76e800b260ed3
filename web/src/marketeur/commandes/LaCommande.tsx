// What the client asks, while the first note's sommier is chosen: each note of the order takes its fields.
import { formaterDate, formaterLitres, formaterTelephone, LIBELLE_GENRE_CLIENT, majuscule, modePaiement, nomDuProduit } from '../../domaine';
import type { GenreClient } from '../../domaine';
import { TarifEtZone } from './TarifEtZone';
import {
  CE_QUE_LE_CLIENT_DEMANDE,
  CLIENT,
  DESTINATION_DANS_LA_GRILLE,
  LE_BON_DE_COMMANDE,
  PRODUIT,
  PROPRIETAIRE_OU_GERANT,
  QUALITE_ET_TELEPHONE,
  QUANTITE,
  RECU_LE,
  SAISI_PAR,
  STATION,
  TRANSPORTEUR,
} from './textesDeLaFiche';
import type { Fiche } from './useFiche';

/** The name comes before the first ", ", the quality after it. */
const SEPARATEUR_DU_NOM = ', ';

export function LaCommande({ fiche }: { fiche: Fiche }) {
  const { commande, client, station, destination, transporteur, produit, saisiPar, perequation } = fiche;
  const texte = commande.proprietaire_gerant ?? '';
  const coupure = texte.indexOf(SEPARATEUR_DU_NOM);
  const nom = coupure < 0 ? texte : texte.slice(0, coupure);
  const qualite = coupure < 0 ? '' : texte.slice(coupure + SEPARATEUR_DU_NOM.length);
  const telephone = commande.telephone ? formaterTelephone(commande.telephone) : '';
  const sousLeNom = qualite && telephone ? QUALITE_ET_TELEPHONE.replace('{qualité}', qualite).replace('{téléphone}', telephone) : qualite || telephone;

  return (
    <section className="card la-commande">
      <div className="sh">
        <div>
          <h2>{LE_BON_DE_COMMANDE}</h2>
          <p>{CE_QUE_LE_CLIENT_DEMANDE}</p>
        </div>
      </div>
      <div className="row">
        <span>{CLIENT}</span>
        <span>
          {client?.nom}
          {client && <span className="sous-la-valeur">{majuscule(LIBELLE_GENRE_CLIENT[client.genre as GenreClient] ?? client.genre)}</span>}
        </span>
      </div>
      {station && station.nom !== client?.nom && (
        <div className="row">
          <span>{STATION}</span>
          <span>{station.nom}</span>
        </div>
      )}
      <div className="row">
        <span>{DESTINATION_DANS_LA_GRILLE}</span>
        <span>
          {destination?.nom}
          {destination && <TarifEtZone destination={destination} perequation={perequation} />}
        </span>
      </div>
      <div className="row">
        <span>{PROPRIETAIRE_OU_GERANT}</span>
        <span>
          {nom}
          {sousLeNom && <span className="sous-la-valeur">{sousLeNom}</span>}
        </span>
      </div>
      <div className="row">
        <span>{PRODUIT}</span>
        <span>{nomDuProduit([{ produitId: commande.produit_id, nom: produit?.nom ?? null }])[0]}</span>
      </div>
      <div className="row">
        <span>{QUANTITE}</span>
        <span>{formaterLitres(commande.quantite_litres)}</span>
      </div>
      <div className={transporteur ? 'row' : 'row last'}>
        <span>{RECU_LE}</span>
        <span>
          {formaterDate(commande.recu_le_client)}
          {saisiPar && <span className="sous-la-valeur">{SAISI_PAR.replace('{nom}', saisiPar)}</span>}
        </span>
      </div>
      {transporteur && (
        <div className="row last">
          <span>{TRANSPORTEUR}</span>
          <span>
            {transporteur.nom}
            <span className="sous-la-valeur">{modePaiement(transporteur.cle_tva === 1, transporteur.mode_paiement)}</span>
          </span>
        </div>
      )}
    </section>
  );
}
