// Every alert of the day the person has not set aside, with its word, its long form, "Rappeler dans 7
// jours" and the way to where it is settled; the thresholds that raise them, and when the first alert set
// aside comes back.
import { Icone, Note, Pastille, TitreEcran } from '../../design';
import { Lien } from '../../design/Lien';
import { type AlerteMarketeur, alertesRappelees, motDeLAlerte, seuilsDesAlertes, signatureDuRappel } from '../../domaine';
import { Fil } from '../../socle/coques/Fil';
import { type Rappelees, sansLesRappelees, useRappels } from '../../socle/journal';
import { M } from '../adresses';
import { useDossiersEnAttente, useReglages } from '../lectures';
import { useAlertesLues } from '../lectures/alertes';
import { issueDeLAlerte, LigneDAlerte } from './alertes';
import './accueil.css';

const NOTICE =
  '« Rappeler dans 7 jours » retire une alerte de votre liste pour une semaine, sur tous vos appareils ; les autres personnes la voient toujours.';

/** The days the alerts of the day that the person set aside come back. */
function retoursDesRappelees(alertes: readonly AlerteMarketeur[], rappelees: Rappelees): string[] {
  return alertes
    .map((a) => rappelees[signatureDuRappel(a.nature, a.cible)])
    .filter((jusquau): jusquau is string => jusquau !== undefined);
}

export function ListeAlertes() {
  const { reglages, pret } = useReglages();
  const { alertes, pret: alertesLues } = useAlertesLues();
  const rappels = useRappels();
  const { dossiers } = useDossiersEnAttente();
  if (!pret || !alertesLues || !rappels.pret) return null;
  const visibles = sansLesRappelees(alertes, rappels.rappelees);
  return (
    <div className="liste-des-alertes">
      <header className="en-tete-alertes">
        <div>
          <Fil etapes={[{ libelle: 'Accueil', vers: M.accueil }, { libelle: 'Alertes' }]} />
          <TitreEcran titre="Alertes" introduction="Ce qui demande votre attention aujourd'hui : une couleur, une icône et un mot pour chacune." />
        </div>
        <Lien vers={M.reglages} className="btn">
          <Icone nom="cloche" />
          Régler les seuils
        </Lien>
      </header>
      <section className="card" aria-label="À traiter">
        <div className="sh">
          <h2>
            À traiter <span className="tc">{visibles.length}</span>
          </h2>
          {reglages && <p>{seuilsDesAlertes(reglages)}</p>}
        </div>
        {visibles.length === 0 ? (
          <p className="vide">Rien ne demande votre attention.</p>
        ) : (
          <ul className="lignes-d-alertes">
            {visibles.map((alerte) => (
              <LigneDAlerte
                key={`${alerte.nature}:${alerte.cible}:${alerte.longue.titre}:${JSON.stringify(alerte.longue.detail)}`}
                alerte={alerte}
                forme={alerte.longue}
                ou="liste"
                issue={issueDeLAlerte(alerte, 'liste', dossiers)}
                avant={<Pastille ton={alerte.gravite}>{motDeLAlerte(alerte.nature, alerte.gravite)}</Pastille>}
                gestes={
                  <button type="button" className="btn sm" onClick={() => void rappels.rappeler(alerte)}>
                    Rappeler dans 7 jours
                  </button>
                }
              />
            ))}
          </ul>
        )}
      </section>
      <Note>
        {NOTICE}
        {alertesRappelees(retoursDesRappelees(alertes, rappels.rappelees))}
      </Note>
    </div>
  );
}
