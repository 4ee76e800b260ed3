// A driver's card: his statement to settle with its total and alerts, his record, and his trips month by
// month; "Modifier la fiche" and "Régler le décompte" for who may enter, then the way back to the list and
// the record gestures. Every figure and sentence comes from the domain over the driver read in the worker.
import { useMemo } from 'react';
import { useParams } from 'react-router';
import { Icone, Mono, Note, Pastille } from '../../design';
import { Lien } from '../../design/Lien';
import { type ChauffeurVu, ficheDuChauffeur, type FicheDuChauffeur as Fiche } from '../../domaine';
import { Fil } from '../../socle/coques';
import { GestesDeLaFiche, Introuvable, RetourALaListe } from '../../socle/listes';
import { useSaisie } from '../../socle/session';
import { T } from '../adresses';
import { INTROUVABLES } from '../introuvables';
import { useChauffeur } from './lectures';
import { PastilleEcheance } from './PastilleEcheance';
import './chauffeurs.css';

const CHAUFFEURS = 'Chauffeurs';
const REGLER = 'Régler le décompte';

export function FicheChauffeur() {
  const { id = '' } = useParams();
  const { chauffeur, pret } = useChauffeur(id);
  if (!pret) return null;
  if (!chauffeur) return <Introuvable {...INTROUVABLES.chauffeur} />;
  return <Carte chauffeur={chauffeur} />;
}

function Carte({ chauffeur }: { chauffeur: ChauffeurVu }) {
  const saisie = useSaisie();
  const fiche = useMemo(() => ficheDuChauffeur(chauffeur), [chauffeur]);
  return (
    <div className="fiche-chauffeur">
      <Fil etapes={[{ libelle: CHAUFFEURS, vers: T.chauffeurs }, { libelle: chauffeur.nom }]} />
      <header className="tete-de-fiche">
        <div className="titre-ecran">
          <div className="titre-de-la-saisie">
            <h1>{chauffeur.nom}</h1>
            {fiche.pastilles.map((p) => (
              <Pastille key={p.texte} ton={p.ton}>
                {p.texte}
              </Pastille>
            ))}
            {fiche.prochain && <span className="help">{fiche.prochain}</span>}
          </div>
          <p>{fiche.lead}</p>
        </div>
        {saisie && (
          <Lien vers={T.chauffeurModifier(chauffeur.id)} className="btn">
            <Icone nom="crayon" />
            Modifier la fiche
          </Lien>
        )}
      </header>
      <div className="deux-cartes">
        <Decompte chauffeur={chauffeur} decompte={fiche.decompte} saisie={saisie} />
        <section className="card" aria-labelledby="fiche-du-chauffeur">
          <div className="sh">
            <h2 id="fiche-du-chauffeur">La fiche</h2>
          </div>
          {fiche.fiche.map((rang) => (
            <div key={rang.libelle} className="rang-de-fiche">
              <div className="lbl">{rang.libelle}</div>
              <div>
                {rang.camion ? (
                  <Lien vers={T.camion(rang.camion)}>
                    <Mono>{rang.valeur}</Mono>
                  </Lien>
                ) : (
                  rang.valeur
                )}
                {rang.detail && <div className="sous">{rang.detail}</div>}
                {rang.pastille && chauffeur.echeancePermis && <PastilleEcheance echeance={chauffeur.echeancePermis} />}
              </div>
            </div>
          ))}
        </section>
      </div>
      <MoisParMois mois={fiche.mois} />
      <div className="barre-saisie">
        <RetourALaListe chemin={T.chauffeurs} nom="chauffeurs" />
        <GestesDeLaFiche table="chauffeurs" id={chauffeur.id} nom={chauffeur.nom} actif={chauffeur.actif === 1} apresSuppression={T.chauffeurs} />
      </div>
    </div>
  );
}

function Decompte({ chauffeur, decompte, saisie }: { chauffeur: ChauffeurVu; decompte: Fiche['decompte']; saisie: boolean }) {
  return (
    <section className="card" aria-labelledby="decompte-a-regler">
      <div className="sh">
        <h2 id="decompte-a-regler">Le décompte à régler</h2>
        {decompte.depuis && <Pastille ton="at">{decompte.depuis}</Pastille>}
      </div>
      {decompte.lignes.map((ligne, rang) => (
        <div key={rang} className="row">
          <span>
            {ligne.libelle}
            {ligne.detail && <div className="sous">{ligne.detail}</div>}
          </span>
          <span className="num">{ligne.montant}</span>
        </div>
      ))}
      {decompte.vide && <p className="help">{decompte.vide}</p>}
      <div className="row total-du-decompte">
        <span>{decompte.total.libelle}</span>
        <span className="num">{decompte.total.montant}</span>
      </div>
      {decompte.alertes.map((alerte) => (
        <Note key={alerte} ton="al" icone="alerte">
          {alerte}
        </Note>
      ))}
      {saisie &&
        (decompte.aRegler ? (
          <Lien vers={T.chauffeurDecompte(chauffeur.id)} className="btn p">
            {REGLER}
          </Lien>
        ) : (
          <p className="help">
            <span>{decompte.rien}</span>
            <button type="button" className="btn" aria-disabled="true">
              {REGLER}
            </button>
          </p>
        ))}
    </section>
  );
}

function MoisParMois({ mois }: { mois: Fiche['mois'] }) {
  return (
    <section className="card" aria-labelledby="voyages-du-chauffeur">
      <div className="sh">
        <div>
          <h2 id="voyages-du-chauffeur">Ses voyages, mois par mois</h2>
          <p>{mois.sousTitre}</p>
        </div>
      </div>
      <div className="table-de-liste">
        <table aria-labelledby="voyages-du-chauffeur">
          <thead>
            <tr>
              <th>Voyage</th>
              <th className="r">Remis pour la route (GNF)</th>
              <th className="r">{mois.colonneDu}</th>
              <th className="r">Retenu</th>
              <th>Décompte</th>
            </tr>
          </thead>
          {mois.groupes.map((groupe) => (
            <tbody key={groupe.titre}>
              <tr>
                <th colSpan={5} scope="colgroup" className="titre-du-mois">
                  {groupe.titre}
                </th>
              </tr>
              {groupe.lignes.map((l) => (
                <tr key={l.id}>
                  <td>
                    <Lien vers={T.voyage(l.id)}>
                      <Mono>{l.numero}</Mono>
                    </Lien>
                    <div className="sous">{l.sousNumero}</div>
                  </td>
                  <td className="r">
                    {l.remis}
                    {l.sousRemis && <div className="sous">{l.sousRemis}</div>}
                  </td>
                  <td className="r">
                    {l.du}
                    <div className="sous">{l.sousDu}</div>
                  </td>
                  <td className="r">
                    {l.retenu}
                    {l.sousRetenu && <div className="sous">{l.sousRetenu}</div>}
                  </td>
                  <td>
                    <Pastille ton={l.etat.ton}>{l.etat.texte}</Pastille>
                  </td>
                </tr>
              ))}
            </tbody>
          ))}
        </table>
      </div>
    </section>
  );
}
