// "Le prix de vos stations": each station of the active clients at the page's network price less its
// discount, linked to its client's card.
import { Link } from 'react-router';
import { formaterParLitre } from '../../domaine';
import { M } from '../adresses';
import type { PageDesReferentiels } from './lectures';

const LE_PRIX_DE_VOS_STATIONS = "Le prix de vos stations";
const SOUS_TITRE = "Le prix au détaillant en réseau, {prix}, moins leur remise";
const LA_REMISE = "La remise est à vous : elle se règle sur chaque station, dans la fiche du client, et donne le prix du bon de livraison.";
const OUVRIR_LES_FICHES = "Ouvrir les fiches des clients";

export function PrixDesStations({ page }: { page: PageDesReferentiels }) {
  return (
    <section className="card referentiels-section" aria-labelledby="stations-titre">
      <div className="sh">
        <div>
          <h2 id="stations-titre">{LE_PRIX_DE_VOS_STATIONS}</h2>
          <p>{SOUS_TITRE.replace('{prix}', formaterParLitre(page.prixDuReseau))}</p>
        </div>
      </div>
      <ul className="referentiels-stations">
        {page.stations.map((ligne) => (
          <li key={ligne.stationId}>
            <div>
              <Link to={M.client(ligne.clientId)}>{ligne.nom}</Link>
              <div className="sous">{ligne.detail}</div>
            </div>
            <strong className="n">{ligne.prix}</strong>
          </li>
        ))}
      </ul>
      <p className="referentiels-pied">
        {LA_REMISE} <Link to={M.clients}>{OUVRIR_LES_FICHES}</Link>
      </p>
    </section>
  );
}
