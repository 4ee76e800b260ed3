// Every alert of the day the person has not set aside, with its word, its long form, "Rappeler dans 7
// jours" and the way to where it is settled; the thresholds that raise them, and when the first alert set
// aside comes back.
import { Icone, Note, Pastille, TitreEcran } from '../../design';
import { Lien } from '../../design/Lien';
import {
  type AlerteMarketeur,
  formaterJourMois,
  formaterLitres,
  type LigneReglagesMarketeur,
  motDeLAlerte,
  pluriel,
  signatureDuRappel,
} from '../../domaine';
import { Fil } from '../../socle/coques/Fil';
import { type Rappelees, sansLesRappelees, useRappels } from '../../socle/journal';
import { M } from '../adresses';
import { useDossiersEnAttente, useReglages } from '../lectures';
import { useAlertesLues } from '../lectures/alertes';
import { issueDeLAlerte, LigneDAlerte } from './alertes';
import './accueil.css';

const NOTICE =
  '« Rappeler dans 7 jours » retire une alerte de votre liste pour une semaine, sur tous vos appareils ; les autres personnes la voient toujours.';

function seuils(r: LigneReglagesMarketeur): string {
  const bas =
    r.seuil_bas_essence_litres === r.seuil_bas_gasoil_litres
      ? `sommier bas ${formaterLitres(r.seuil_bas_essence_litres)}`
      : `sommier bas essence ${formaterLitres(r.seuil_bas_essence_litres)}, gasoil ${formaterLitres(r.seuil_bas_gasoil_litres)}`;
  return `Seuils : écart ${formaterLitres(r.seuil_ecart_sgp_litres)}, ${bas}, rappel ${pluriel(r.rappel_echeance_jours, 'jour')} avant l'échéance`;
}

/** " 2 alertes rappelées : la première revient le 16/11." over the alerts of the day set aside; "" for none. */
function rappelees(alertes: readonly AlerteMarketeur[], rappelees: Rappelees): string {
  const retours = alertes
    .map((a) => rappelees[signatureDuRappel(a.nature, a.cible)])
    .filter((jusquau): jusquau is string => jusquau !== undefined)
    .map((jusquau) => jusquau.slice(0, 10))
    .sort();
  if (retours.length === 0) return '';
  return ` ${pluriel(retours.length, 'alerte rappelée', 'alertes rappelées')} : la première revient le ${formaterJourMois(retours[0]!)}.`;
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
          {reglages && <p>{seuils(reglages)}</p>}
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
        {rappelees(alertes, rappels.rappelees)}
      </Note>
    </div>
  );
}
