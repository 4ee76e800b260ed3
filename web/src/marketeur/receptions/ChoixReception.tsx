// The button that starts a reception: a request to SONAP, or a ship already arrived with its sommiers
// (without the papers of before). Its menu closes on Esc and when the focus leaves it.
import { type FocusEvent, useId, useRef, useState } from 'react';
import { Icone } from '../../design';
import { Lien } from '../../design/Lien';
import { M } from '../adresses';

export function ChoixReception({ libelle, principal = true }: { libelle: string; principal?: boolean }) {
  const [ouvert, poserOuvert] = useState(false);
  const boite = useRef<HTMLDivElement>(null);
  const menu = useId();
  const surSortie = (e: FocusEvent) => {
    if (e.relatedTarget instanceof Node && boite.current?.contains(e.relatedTarget)) return;
    poserOuvert(false);
  };
  return (
    <div
      ref={boite}
      className="choix-reception"
      onBlur={surSortie}
      onKeyDown={(e) => {
        if (e.key !== 'Escape' || !ouvert) return;
        e.stopPropagation();
        poserOuvert(false);
        boite.current?.querySelector('button')?.focus();
      }}
    >
      <button
        type="button"
        className={principal ? 'btn p' : 'btn'}
        aria-expanded={ouvert}
        aria-controls={menu}
        onClick={() => poserOuvert(!ouvert)}
      >
        <Icone nom="plus" />
        {libelle}
        <Icone nom="chevron-bas" />
      </button>
      {ouvert && (
        <div id={menu} className="menu">
          <Lien vers={M.receptionNouvelle} className="mi">
            Une demande à la SONAP
          </Lien>
          <Lien vers={M.receptionArriveeNouvelle()} className="mi">
            Un bateau arrivé et ses sommiers
          </Lien>
        </div>
      )}
    </div>
  );
}
