// "Historique des mois": every month of the structures, most recent first, where it stands against the
// day, and the button that displays another one (the month in force too, once another one is shown).
import { Pastille } from '../../design';
import type { PageDesReferentiels } from './lectures';

const HISTORIQUE = "Historique des mois";
const SOUS_TITRE = "Chaque mois garde sa structure des prix";
const EN_VIGUEUR = "En vigueur";
const AFFICHEE = "Affichée";
const OUVRIR = "Ouvrir";

export function HistoriqueDesMois({ page, ouvrir }: { page: PageDesReferentiels; ouvrir: (mois: string) => void }) {
  return (
    <section className="card referentiels-section" aria-labelledby="historique-titre">
      <div className="sh">
        <div>
          <h2 id="historique-titre">{HISTORIQUE}</h2>
          <p>{SOUS_TITRE}</p>
        </div>
      </div>
      <ul className="referentiels-mois">
        {page.historique.map((ligne) => (
          <li key={ligne.mois}>
            <div>
              <strong>{ligne.titre}</strong>
              <div className="sous">{ligne.detail}</div>
            </div>
            <div className="referentiels-pastilles">
              {ligne.enVigueur && (
                <Pastille ton="ok" icone="coche">
                  {EN_VIGUEUR}
                </Pastille>
              )}
              {/* The month in force can be displayed again once another one is. */}
              {ligne.mois !== page.affiche ? (
                <button type="button" className="btn sm" onClick={() => ouvrir(ligne.mois)}>
                  {OUVRIR}
                </button>
              ) : (
                !ligne.enVigueur && <Pastille ton="at">{AFFICHEE}</Pastille>
              )}
            </div>
          </li>
        ))}
      </ul>
    </section>
  );
}
