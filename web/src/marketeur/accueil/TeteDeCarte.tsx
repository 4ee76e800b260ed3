// The head of a home card: its title with its count, and on the right the way to the whole list.
import { Icone } from '../../design';
import { Lien } from '../../design/Lien';

interface ProprietesTete {
  titre: string;
  nombre: number;
  /** The counter's tone class, when not the plain one. */
  ton?: 'pe';
  lien?: { vers: string; libelle: string };
}

export function TeteDeCarte({ titre, nombre, ton, lien }: ProprietesTete) {
  return (
    <div className="sh">
      <h2>
        {titre} <span className={ton ? `tc ${ton}` : 'tc'}>{nombre}</span>
      </h2>
      {lien && (
        <Lien vers={lien.vers}>
          {lien.libelle}
          <Icone nom="chevron-droite" />
        </Lien>
      )}
    </div>
  );
}
