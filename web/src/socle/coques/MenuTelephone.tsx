// The phone's "Menu" tab: the search, the main gesture, the desktop menu as cards of lines, and the alerts
// and account. Each line opens its screen inside the phone shell.
import { useRef } from 'react';
import { Link } from 'react-router';
import { Icone } from '../../design';
import { useSessionOuverte } from '../session';
import { useChercher, useGestePrincipal, useNomDuProfil } from './Coque';
import type { EntreeMenu } from './contrat';
import { useMenuOuvert } from './menu';
import { useModule } from './module';

export function MenuTelephone() {
  const module = useModule();
  const groupes = useMenuOuvert(module);
  const recherche = useRef<HTMLInputElement>(null);
  const chercher = useChercher(module, recherche);
  const geste = useGestePrincipal(module);
  const alertes = module.useNombreAlertes();
  const { nom } = useSessionOuverte().utilisateur;
  const profil = useNomDuProfil();
  const { libelle, vers } = module.action;
  return (
    <section className="menu-telephone" aria-labelledby="menu-telephone-titre">
      <h1 id="menu-telephone-titre" className="lu-seulement">
        {'Menu'}
      </h1>
      <form role="search" onSubmit={chercher}>
        <input ref={recherche} type="search" enterKeyHint="search" className="fi" placeholder={module.recherche.indice} aria-label={module.recherche.nom} />
      </form>
      {geste.montre &&
        (geste.raison === null ? (
          <Link className="btn big" to={vers}>
            <Icone nom="plus" />
            {libelle}
          </Link>
        ) : (
          <div>
            <button type="button" className="btn big off" aria-disabled aria-describedby="menu-telephone-raison">
              <Icone nom="plus" />
              {libelle}
            </button>
            <p id="menu-telephone-raison">{geste.raison}</p>
          </div>
        ))}
      {groupes.map((groupe, i) => (
        <section key={groupe.titre ?? i} className="card" aria-label={groupe.titre}>
          {groupe.titre && <h2>{groupe.titre}</h2>}
          {groupe.entrees.map((entree) => (
            <LigneDuMenu key={entree.vers} entree={entree} />
          ))}
        </section>
      ))}
      <section className="card" aria-label="Alertes et compte">
        <h2>Alertes et compte</h2>
        <Link className="ligne" to={module.alertes.vers}>
          <Icone nom="cloche" />
          <div>
            <strong>Alertes</strong>
          </div>
          {alertes > 0 && <span className="pill al">{alertes}</span>}
          <Icone nom="chevron-droite" />
        </Link>
        <Link className="ligne" to={module.compte.vers}>
          <Icone nom="personne" />
          <div>
            <strong>{nom}</strong>
            <small>{profil}</small>
          </div>
          <Icone nom="chevron-droite" />
        </Link>
      </section>
    </section>
  );
}

function LigneDuMenu({ entree }: { entree: EntreeMenu }) {
  const { compteur } = entree;
  const compte = compteur !== undefined && compteur.valeur > 0 ? compteur : null;
  return (
    <Link className="ligne" to={entree.vers}>
      <Icone nom={entree.icone} />
      <div>
        <strong>{entree.libelle}</strong>
        {compte?.titre && <small>{compte.titre}</small>}
      </div>
      {compte && <span className={compte.ton ? `pill ${compte.ton}` : 'pill'}>{compte.valeur}</span>}
      <Icone nom="chevron-droite" />
    </Link>
  );
}
