// The list's search field, bound to the address's `q`: the same everywhere, each list with its own hint.
import { Icone } from '../../design/Icone';
import { useRechercheDansLAdresse } from './adresse';
import './listes.css';

export function RechercheDeListe({ indice = 'Numéro, client ou station', nom }: { indice?: string; nom: string }) {
  const [texte, poserTexte] = useRechercheDansLAdresse();
  return (
    <div className="recherche-de-liste">
      <Icone nom="loupe" />
      <input
        type="search"
        className="fi"
        aria-label={nom}
        placeholder={indice}
        value={texte}
        onChange={(e) => poserTexte(e.target.value)}
      />
    </div>
  );
}
