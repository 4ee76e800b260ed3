// The driver list: four tiles over the active drivers, the table of the active drivers by name (each row
// opens the driver's card), the note under it, and the deactivated drivers apart. The domain computes the
// tiles, rows and sentences in the worker beside the trips; the page receives what it shows.
import { Icone, Mono, Pastille } from '../../design';
import { Lien } from '../../design/Lien';
import type { LigneDeLaListeDesChauffeurs, TuileDesChauffeurs } from '../../domaine';
import { EnTeteArgent } from '../../marketeur/pieces/EnTeteArgent';
import { ChiffresDeListe, FichesDesactivees, useListe } from '../../socle/listes';
import { useSaisie } from '../../socle/session';
import { T } from '../adresses';
import { useChauffeurs } from './lectures';

const CHAUFFEURS = 'Chauffeurs';
const PHRASE =
  'Vos chauffeurs, leur permis, leur camion et leur décompte. Chaque voyage entre dans un seul décompte, réglé quand vous voulez.';
const NOUVEAU_CHAUFFEUR = 'Nouveau chauffeur';
const NOTE =
  "Le décompte se règle quand vous voulez, souvent au retour du chauffeur : chaque voyage n'y entre qu'une fois. Le salaire fixe se règle chaque mois. Un contre-plein à la charge du chauffeur est retenu sur son décompte.";
const DESACTIVES = 'Chauffeurs désactivés';

/** Where a tile leads, if anywhere. */
function versLaTuile({ vers }: TuileDesChauffeurs): string | undefined {
  if (vers === null) return undefined;
  return vers.ecran === 'chauffeur' ? T.chauffeur(vers.id) : T.chauffeurs;
}

export function ListeChauffeurs() {
  const saisie = useSaisie();
  const { liste } = useChauffeurs();
  const nouveau = (
    <Lien vers={T.chauffeurNouveau} className="btn p">
      <Icone nom="plus" />
      {NOUVEAU_CHAUFFEUR}
    </Lien>
  );
  const enTete = <EnTeteArgent fil={CHAUFFEURS} titre={CHAUFFEURS} phrase={PHRASE} actions={saisie ? nouveau : undefined} />;
  if (!liste) {
    return (
      <div className="liste-a-onglets">
        {enTete}
        <section className="card" aria-busy="true" aria-label="Liste des chauffeurs" />
      </div>
    );
  }
  return (
    <div className="liste-a-onglets">
      {enTete}
      <ChiffresDeListe
        chiffres={liste.tuiles.map((t) => ({
          libelle: t.libelle,
          valeur: t.valeur,
          detail: t.detail,
          alerte: t.alerte,
          vers: versLaTuile(t),
        }))}
      />
      <section className="card">
        {liste.lignes.length > 0 && (
          <div className="table-de-liste">
            <TableDesChauffeurs lignes={liste.lignes} />
          </div>
        )}
        <p className="note-de-liste">{NOTE}</p>
      </section>
      <FichesDesactivees titre={DESACTIVES} fiches={liste.desactives.map((c) => ({ ...c, vers: T.chauffeur(c.id) }))} />
    </div>
  );
}

function TableDesChauffeurs({ lignes }: { lignes: readonly LigneDeLaListeDesChauffeurs[] }) {
  const { proprietesDeLien, proprietesDeLigne } = useListe(T.chauffeurs);
  return (
    <table aria-label="Liste des chauffeurs">
      <thead>
        <tr>
          <th>Chauffeur</th>
          <th>Permis</th>
          <th>Camion habituel</th>
          <th>Payé (GNF)</th>
          <th>Où il est</th>
          <th className="r">À régler (GNF)</th>
        </tr>
      </thead>
      <tbody>
        {lignes.map((ligne) => {
          const vers = T.chauffeur(ligne.id);
          return (
            <tr key={ligne.id} {...proprietesDeLigne(ligne.id, vers)}>
              <td>
                <Lien {...proprietesDeLien(ligne.id, vers)}>
                  {ligne.nom}
                </Lien>
                {ligne.telephone && <div className="sous">{ligne.telephone}</div>}
              </td>
              <td>
                <Mono>{ligne.permis}</Mono>
                {ligne.permisJusquau && <div className="sous">{ligne.permisJusquau}</div>}
              </td>
              <td>
                {ligne.camion && (
                  <Lien vers={T.camion(ligne.camion.id)}>
                    <Mono>{ligne.camion.immatriculation}</Mono>
                  </Lien>
                )}
              </td>
              <td>
                {ligne.paye}
                {ligne.sousPaye && <div className="sous">{ligne.sousPaye}</div>}
              </td>
              <td>
                <Pastille ton={ligne.ouIlEst.ton}>{ligne.ouIlEst.texte}</Pastille>
                {ligne.ouIlVa && <div className="sous">{ligne.ouIlVa}</div>}
              </td>
              <td className="r">
                {ligne.aVerser}
                <div className="sous">{ligne.phrase}</div>
              </td>
            </tr>
          );
        })}
      </tbody>
    </table>
  );
}
