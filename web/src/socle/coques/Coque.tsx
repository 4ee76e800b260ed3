// The desktop shell: the side menu, the header (search, network pill, alerts, main gesture, account), the
// version, update and offline banners, then the screen under the confirmation the navigation brought. A
// link first in the tab order goes past the menu to the screen (arrivee.tsx).
import { type FormEvent, type ReactNode, type RefObject, useEffect, useRef } from 'react';
import { Link, Outlet, useLocation, useNavigate } from 'react-router';
import { Icone, Logo } from '../../design';
import { initiales } from '../../domaine';
import { useEtatSynchro } from '../../donnees/lectures';
import { ctrlNMarche, EncartConfirmation } from '../formulaires';
import { raccourcisActifs, useDroits, useSaisie, useSessionOuverte } from '../session';
import { BandeauMiseAJour, BandeauNouvelleVersion, BandeauVersion } from './bandeaux';
import { type Bandeau, type DefinitionModule, type EntreeMenu, VERS_ENVOIS } from './contrat';
import { LienVersLEcran, useArriveeSurLEcran } from './arrivee';
import { useEtatDeCoque } from './coque';
import { EcranOuSonEchec } from './EcranEnEchec';
import { allumee, useMenuOuvert } from './menu';
import { FournisseurCoque } from './module';
import { MotsEnMorceaux, sansReseau, useReseau } from './reseau';
import './coques.css';

const VOIR_CE_QUI_ATTEND_LE_RESEAU = 'Voir ce qui attend le réseau';

export interface ProprietesCoque {
  module: DefinitionModule;
  /** The screen; by default the route's. */
  children?: ReactNode;
}

export function Coque({ module, children = <Outlet /> }: ProprietesCoque) {
  const { valeur, bandeau } = useEtatDeCoque(module);
  const { pathname } = useLocation();
  const recherche = useRef<HTMLInputElement>(null);
  const geste = useGestePrincipal(module);
  useRaccourcis(module, geste.actif, recherche);
  const accueil = pathname === `/${module.cle}`;
  const coque = useRef<HTMLDivElement>(null);
  const ecran = useRef<HTMLElement>(null);
  useArriveeSurLEcran(coque, ecran, pathname);
  return (
    <FournisseurCoque valeur={valeur}>
      <div ref={coque} className={`coque module-${module.cle}`}>
        <LienVersLEcran coque={coque} ecran={ecran} />
        <MenuDuBureau module={module} chemin={pathname} />
        <div className="coque-droite">
          <header className="coque-entete">
            <Recherche module={module} champ={recherche} />
            <PastilleDuReseau />
            <Cloche module={module} />
            {geste.montre && <GestePrincipal module={module} raison={geste.raison} />}
            <Compte vers={module.compte.vers} />
          </header>
          <BandeauVersion />
          <BandeauMiseAJour />
          <BandeauNouvelleVersion />
          <BandeauSansReseau module={module} bandeau={bandeau} />
          <main ref={ecran} id="ecran" className={accueil ? 'coque-ecran accueil' : 'coque-ecran'}>
            <EncartConfirmation />
            <EcranOuSonEchec>{children}</EcranOuSonEchec>
          </main>
        </div>
      </div>
    </FournisseurCoque>
  );
}

const aucuneRaison = (): string | null => null;

/** The main gesture: shown to a profile with entry in its zone; off when the module says why. */
export function useGestePrincipal(module: DefinitionModule) {
  const montre = useSaisie(module.action.zone);
  const useRaison = module.action.useRaisonEteinte ?? aucuneRaison;
  const raison = useRaison();
  return { montre, raison, actif: montre && raison === null };
}

/** Ctrl or Cmd + N opens the main gesture when it is on; + F goes to the search field. */
function useRaccourcis(module: DefinitionModule, gesteActif: boolean, recherche: RefObject<HTMLInputElement | null>) {
  const naviguer = useNavigate();
  const vers = module.action.vers;
  useEffect(() => {
    const surTouche = (evenement: KeyboardEvent) => {
      if (!(evenement.ctrlKey || evenement.metaKey) || evenement.altKey || !raccourcisActifs()) return;
      const touche = evenement.key.toLowerCase();
      if (touche === 'n' && gesteActif) {
        evenement.preventDefault();
        void naviguer(vers);
      } else if (touche === 'f' && recherche.current) {
        evenement.preventDefault();
        recherche.current.focus();
        recherche.current.select();
      }
    };
    addEventListener('keydown', surTouche);
    return () => removeEventListener('keydown', surTouche);
  }, [naviguer, vers, gesteActif, recherche]);
}

function MenuDuBureau({ module, chemin }: { module: DefinitionModule; chemin: string }) {
  const groupes = useMenuOuvert(module);
  const lit = allumee(
    groupes.flatMap((g) => g.entrees),
    chemin,
  );
  return (
    <nav className="coque-menu" aria-label={module.nomMenu}>
      <div className="coque-marque">
        <Logo taille={32} />
        <div>
          <div className="mot-marque">
            <span>Ambre</span>lune
          </div>
          <div className="coque-societe">{useSessionOuverte().abonne.nom}</div>
        </div>
      </div>
      {groupes.map((groupe, i) => (
        <div key={groupe.titre ?? i}>
          {groupe.titre && <div className="ng">{groupe.titre}</div>}
          <ul>
            {groupe.entrees.map((entree) => (
              <li key={entree.vers}>
                <EntreeDuMenu entree={entree} allumee={entree === lit} />
              </li>
            ))}
          </ul>
        </div>
      ))}
    </nav>
  );
}

function EntreeDuMenu({ entree, allumee }: { entree: EntreeMenu; allumee: boolean }) {
  const { compteur } = entree;
  return (
    <Link className="ni" to={entree.vers} aria-current={allumee ? 'page' : undefined}>
      <Icone nom={entree.icone} />
      {entree.libelle}
      {compteur && compteur.valeur > 0 && (
        <span className={compteur.ton ? `c ${compteur.ton}` : 'c'} title={compteur.titre}>
          {compteur.valeur}
        </span>
      )}
    </Link>
  );
}

/** Goes to the module's search screen with the field's trimmed text, encoded for an address. */
export function useChercher(module: DefinitionModule, champ: RefObject<HTMLInputElement | null>) {
  const naviguer = useNavigate();
  return (evenement: FormEvent<HTMLFormElement>) => {
    evenement.preventDefault();
    const texte = champ.current?.value.trim() ?? '';
    if (texte !== '') void naviguer(`${module.recherche.vers}?q=${encodeURIComponent(texte)}`);
  };
}

function Recherche({ module, champ }: { module: DefinitionModule; champ: RefObject<HTMLInputElement | null> }) {
  const chercher = useChercher(module, champ);
  return (
    <form role="search" className="coque-recherche" onSubmit={chercher}>
      <Icone nom="loupe" />
      <input ref={champ} type="search" className="fi" placeholder={module.recherche.indice} aria-label={module.recherche.nom} />
      <span className="touches-recherche" aria-hidden>
        <span className="kb">Ctrl</span>
        <span className="kb">F</span>
      </span>
    </form>
  );
}

function PastilleDuReseau() {
  const reseau = useReseau();
  const mots = <MotsEnMorceaux {...reseau} />;
  if (!reseau.enLigne) {
    return (
      <Link className="net at" to={VERS_ENVOIS}>
        <Icone nom="sans-reseau" />
        {mots}
      </Link>
    );
  }
  const contenu = (
    <>
      <Icone nom="reseau" />
      {mots}
    </>
  );
  return reseau.enAttente > 0 || reseau.envoiEnCours ? (
    <Link className="net ok" to={VERS_ENVOIS}>
      {contenu}
    </Link>
  ) : (
    <span className="net ok">{contenu}</span>
  );
}

function Cloche({ module }: { module: DefinitionModule }) {
  const nombre = module.useNombreAlertes();
  return (
    <Link className="ib cloche" to={module.alertes.vers} aria-label={`Alertes : ${nombre}`}>
      <Icone nom="cloche" />
      {nombre > 0 && (
        <span className="cnt" aria-hidden>
          {nombre}
        </span>
      )}
    </Link>
  );
}

function GestePrincipal({ module, raison }: { module: DefinitionModule; raison: string | null }) {
  const { libelle, vers } = module.action;
  if (raison !== null) {
    // Off, yet reachable by keyboard so that its reason can be read.
    return (
      <button type="button" className="btn p off" aria-disabled title={raison} aria-description={raison}>
        <Icone nom="plus" />
        {libelle}
      </button>
    );
  }
  return (
    <Link className="btn p" to={vers}>
      <Icone nom="plus" />
      {libelle}
      {ctrlNMarche() && <span className="kb">Ctrl N</span>}
    </Link>
  );
}

/** The profile's name, else the session's role. */
export function useNomDuProfil(): string {
  const { profil } = useDroits();
  const { utilisateur } = useSessionOuverte();
  return typeof profil?.nom === 'string' ? profil.nom : utilisateur.role;
}

function Compte({ vers }: { vers: string }) {
  const { nom } = useSessionOuverte().utilisateur;
  const profil = useNomDuProfil();
  return (
    <Link className="coque-compte" to={vers} aria-label={`Mon compte : ${nom}`}>
      <span className="av">{initiales(nom)}</span>
      <span>
        <strong>{nom}</strong>
        <small>{profil}</small>
      </span>
    </Link>
  );
}

/** Offline: since when, the screen's or the module's sentence, and the way to what waits. */
function BandeauSansReseau({ module, bandeau }: { module: DefinitionModule; bandeau: Bandeau | null }) {
  const { enLigne, sansReseauDepuis } = useEtatSynchro();
  const { emetteur } = useSessionOuverte().appareil;
  if (enLigne) return null;
  const phrase =
    bandeau?.phrase ?? (emetteur ? module.phraseSansReseau : (module.phraseSansReseauHorsEmetteur ?? module.phraseSansReseau));
  const lien = bandeau?.lien ?? true;
  return (
    <div role="status" className="note at bandeau">
      <Icone nom="sans-reseau" />
      <div className="bandeau-texte">
        <strong>{`${sansReseau(sansReseauDepuis)}.`}</strong>{' '}
        {phrase}
        {lien && (
          <>
            {' '}
            <Link to={VERS_ENVOIS}>{VOIR_CE_QUI_ATTEND_LE_RESEAU}</Link>
          </>
        )}
      </div>
    </div>
  );
}
