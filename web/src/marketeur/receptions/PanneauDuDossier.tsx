// The panel beside a supply file's card, as the domain words it: SONAP's invoice for a file with a ship;
// for a file awaiting its ship whose product runs low, why it presses; otherwise the other open files.
import { Fragment } from 'react';
import { Carre } from '../../design';
import { Lien } from '../../design/Lien';
import type { LienDuPanneau, PanneauDuDossier as Panneau } from '../../domaine';
import { M } from '../adresses';

const adresseDe = (lien: LienDuPanneau) =>
  lien.vers === 'factures' ? M.facturesDuDossier(lien.id) : lien.vers === 'arrivee' ? M.receptionArrivee(lien.id, lien.bateau) : M.reception(lien.id);

export function PanneauDuDossier({ panneau, saisie }: { panneau: Panneau; saisie: boolean }) {
  // the arrival's entry is offered only to whoever enters
  const liens = panneau.liens.filter((l) => saisie || l.vers !== 'arrivee');
  return (
    <aside className="card panneau-du-dossier" aria-label={panneau.titre}>
      <h2>{panneau.titre}</h2>
      {panneau.phrase && <p className="sous">{panneau.phrase}</p>}
      {panneau.lignes.length > 0 && (
        <dl className="lignes-du-panneau">
          {panneau.lignes.map((l) => (
            <Fragment key={l.libelle}>
              <dt>
                {l.libelle}
                {l.sous && <span className="sous">{l.sous}</span>}
              </dt>
              <dd>{l.valeur}</dd>
            </Fragment>
          ))}
        </dl>
      )}
      {panneau.autresFactures.length > 0 && (
        <>
          <h3>{panneau.titreDesAutresFactures}</h3>
          <ul className="autres-factures">
            {panneau.autresFactures.map((f, rang) => (
              <li key={rang}>{f}</li>
            ))}
          </ul>
        </>
      )}
      {panneau.texte && <p>{panneau.texte}</p>}
      {panneau.vide && <p>{panneau.vide}</p>}
      {panneau.dossiers && panneau.dossiers.length > 0 && (
        <ul className="autres-dossiers">
          {panneau.dossiers.map((d) => (
            <li key={d.id}>
              <Carre ton={d.ton} icone={d.icone} />
              <div>
                <Lien vers={M.reception(d.id)}>{d.nom}</Lien>
                <div className="sous">{d.detail}</div>
              </div>
            </li>
          ))}
        </ul>
      )}
      {liens.length > 0 && (
        <div className="liens-du-panneau">
          {liens.map((l) => (
            <Lien key={l.texte} vers={adresseDe(l)}>
              {l.texte}
            </Lien>
          ))}
        </div>
      )}
    </aside>
  );
}
