// Under a list, the deactivated records apart and not counted: a neutral pill saying what they are, then
// a link to each; nothing when there are none.
import { Lien } from '../../design/Lien';
import { Pastille } from '../../design/Pastille';
import './listes.css';

export interface FicheDesactivee {
  id: string;
  nom: string;
  vers: string;
}

export function FichesDesactivees({ titre, fiches }: { titre: string; fiches: readonly FicheDesactivee[] }) {
  if (fiches.length === 0) return null;
  return (
    <section className="card fiches-desactivees" aria-label={titre}>
      <Pastille ton="at">{titre}</Pastille>
      <ul>
        {fiches.map((fiche) => (
          <li key={fiche.id}>
            <Lien vers={fiche.vers}>{fiche.nom}</Lien>
          </li>
        ))}
      </ul>
    </section>
  );
}
