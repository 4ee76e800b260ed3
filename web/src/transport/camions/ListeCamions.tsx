// The truck list: four figures over the active trucks, the table of the active trucks in the fleet's order
// (each row opens the truck's card), the papers and maintenances to follow, and the deactivated trucks
// apart. The domain computes the figures, rows and sentences in the worker beside the trips.
import { Icone, Mono, Pastille } from '../../design';
import { Lien } from '../../design/Lien';
import type { ChiffreDesCamions, LigneDeLaListeDesCamions, ListeDesCamions } from '../../domaine/transport';
import { EnTeteArgent } from '../../marketeur/pieces/EnTeteArgent';
import { ChiffresDeListe, FichesDesactivees, useListe } from '../../socle/listes';
import { useSaisie } from '../../socle/session';
import { T } from '../adresses';
import { useListeDesCamions } from './lectures';
import './camions.css';

const CAMIONS_ET_CITERNES = 'Camions et citernes';
const PHRASE = 'Vos camions, leurs citernes, leurs papiers et leurs entretiens : ce qui expire monte en haut.';
const NOUVEAU_CAMION = 'Nouveau camion';
const A_SUIVRE = 'Papiers et entretiens à suivre';
const OUVRIR = 'Ouvrir le camion';
const DESACTIVES = 'Camions désactivés';
const LISTE = 'Liste des camions';

function versLeChiffre({ vers }: ChiffreDesCamions): string | undefined {
  if (vers === null) return undefined;
  if (vers.ecran === 'camion') return T.camion(vers.id);
  if (vers.ecran === 'voyage') return T.voyage(vers.id);
  return vers.ecran === 'voyages' ? T.voyages : T.camions;
}

export function ListeCamions() {
  const saisie = useSaisie();
  const { liste } = useListeDesCamions();
  const nouveau = (
    <Lien vers={T.camionNouveau} className="btn p">
      <Icone nom="plus" />
      {NOUVEAU_CAMION}
    </Lien>
  );
  const enTete = <EnTeteArgent fil={CAMIONS_ET_CITERNES} titre={CAMIONS_ET_CITERNES} phrase={PHRASE} actions={saisie ? nouveau : undefined} />;
  if (!liste) {
    return (
      <div className="liste-a-onglets">
        {enTete}
        <section className="card" aria-busy="true" aria-label={LISTE} />
      </div>
    );
  }
  return (
    <div className="liste-a-onglets">
      {enTete}
      <ChiffresDeListe
        chiffres={liste.chiffres.map((c) => ({
          libelle: c.libelle,
          valeur: c.valeur,
          detail: c.ligne,
          alerte: c.ton === 'er' || c.ton === 'al',
          vers: versLeChiffre(c),
        }))}
      />
      {liste.lignes.length > 0 && (
        <section className="card">
          <div className="table-de-liste">
            <TableDesCamions lignes={liste.lignes} />
          </div>
        </section>
      )}
      <ASuivre aSuivre={liste.aSuivre} />
      <FichesDesactivees titre={DESACTIVES} fiches={liste.desactives.map((c) => ({ id: c.id, nom: c.immatriculation, vers: T.camion(c.id) }))} />
    </div>
  );
}

function TableDesCamions({ lignes }: { lignes: readonly LigneDeLaListeDesCamions[] }) {
  const { proprietesDeLien, proprietesDeLigne } = useListe(T.camions);
  return (
    <table aria-label={LISTE}>
      <thead>
        <tr>
          <th>Camion et chauffeur habituel</th>
          <th>Citerne</th>
          <th>Où il est</th>
          <th>Papiers</th>
          <th>Entretiens</th>
          <th className="r">Kilométrage</th>
        </tr>
      </thead>
      <tbody>
        {lignes.map((ligne) => {
          const vers = T.camion(ligne.id);
          return (
            <tr key={ligne.id} {...proprietesDeLigne(ligne.id, vers)}>
              <td>
                <Lien {...proprietesDeLien(ligne.id, vers)}>
                  <Mono>{ligne.immatriculation}</Mono>
                </Lien>
                {ligne.chauffeur && (
                  <div className="sous">
                    <Lien vers={T.chauffeur(ligne.chauffeur.id)}>{ligne.chauffeur.nom}</Lien>
                  </div>
                )}
              </td>
              <td>
                {ligne.compartiments}
                <div className="sous">{ligne.capacite}</div>
              </td>
              {[ligne.ouIlEst, ligne.papiers, ligne.entretiens].map((cellule, rang) => (
                <td key={rang}>
                  <Pastille ton={cellule.pastille.ton}>{cellule.pastille.texte}</Pastille>
                  {cellule.detail && <div className="sous">{cellule.detail}</div>}
                </td>
              ))}
              <td className="r">
                {ligne.kilometrage?.valeur}
                {ligne.kilometrage?.releve && <div className="sous">{ligne.kilometrage.releve}</div>}
              </td>
            </tr>
          );
        })}
      </tbody>
    </table>
  );
}

function ASuivre({ aSuivre }: { aSuivre: ListeDesCamions['aSuivre'] }) {
  if (aSuivre.nombre === 0) return null;
  return (
    <section className="card" aria-labelledby="camions-a-suivre">
      <div className="sh">
        <div>
          <h2 id="camions-a-suivre">
            {A_SUIVRE} <span className="tc">{aSuivre.nombre}</span>
          </h2>
          <p>{aSuivre.note}</p>
        </div>
      </div>
      <ul className="camions-a-suivre">
        {aSuivre.alertes.map((alerte, rang) => (
          <li key={rang}>
            <span className={`marque ${alerte.ton}`} aria-hidden="true" />
            <div>
              <strong>{alerte.titre}</strong>
              <div className="sous">{alerte.detail}</div>
            </div>
            <Lien vers={T.camion(alerte.camionId)} className="btn sm">
              {OUVRIR}
            </Lien>
          </li>
        ))}
      </ul>
    </section>
  );
}
