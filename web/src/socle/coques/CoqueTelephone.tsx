// The phone shell: the company header or a screen's detail header with the network pill, the version
// banners, the offline banner, the scrolling screen, then the tab bar or the detail screen's footer.
import { type ReactNode, useMemo, useRef, useState } from 'react';
import { Link, Outlet, useLocation, useNavigate } from 'react-router';
import { Icone, Mono, Phrase } from '../../design';
import { chiffresDu } from '../../domaine';
import { useEtatSynchro } from '../../donnees/lectures';
import { aujourdhui, maintenant } from '../horloge';
import { useSessionOuverte } from '../session';
import { BandeauNouvelleVersion, BandeauVersion } from './bandeaux';
import type { Bandeau, DefinitionModule, DefinitionTelephone } from './contrat';
import { LienVersLEcran, useArriveeSurLEcran } from './arrivee';
import { useEtatDeCoque } from './coque';
import { EcranOuSonEchec } from './EcranEnEchec';
import { allumee, useOngletsOuverts } from './menu';
import { FournisseurCoque } from './module';
import { aEnvoyer, ENVOI_EN_COURS, MotsEnMorceaux, useReseau } from './reseau';
import { FournisseurTelephone, type ProprietesEnteteDetail } from './telephone';
import './coques.css';

export const sansTelephone = (cle: string) => `Le module ${cle} n'a pas de navigation pour le téléphone`;

export interface ProprietesCoqueTelephone {
  module: DefinitionModule;
  children?: ReactNode;
}

export function CoqueTelephone({ module, children = <Outlet /> }: ProprietesCoqueTelephone) {
  const telephone = module.telephone;
  if (!telephone) throw new Error(sansTelephone(module.cle));
  const { valeur, bandeau } = useEtatDeCoque(module);
  const [entete, poserEntete] = useState<ProprietesEnteteDetail | null>(null);
  const [pied, poserPied] = useState<HTMLElement | null>(null);
  const valeurDuTelephone = useMemo(() => ({ poserEntete, pied }), [pied]);
  const { pathname } = useLocation();
  const accueil = pathname === `/${module.cle}`;
  const classeDeLEcran = entete ? 'ecran-telephone detail' : accueil ? 'ecran-telephone accueil' : 'ecran-telephone';
  const coque = useRef<HTMLDivElement>(null);
  const ecran = useRef<HTMLElement>(null);
  useArriveeSurLEcran(coque, ecran, pathname);
  return (
    <FournisseurCoque valeur={valeur}>
      <FournisseurTelephone value={valeurDuTelephone}>
        <div ref={coque} className={`tel coque-telephone module-${module.cle}`}>
          <LienVersLEcran coque={coque} ecran={ecran} />
          {entete ? <EnteteDeDetail module={module} telephone={telephone} entete={entete} /> : <EnteteDeSociete module={module} telephone={telephone} />}
          <BandeauVersion telephone />
          <BandeauNouvelleVersion telephone />
          <BandeauSansReseau telephone={telephone} bandeau={bandeau} />
          <main ref={ecran} id="ecran" className={classeDeLEcran}>
            <EcranOuSonEchec>{children}</EcranOuSonEchec>
          </main>
          {entete ? <footer ref={poserPied} className="pied-telephone" /> : <Onglets module={module} telephone={telephone} chemin={pathname} />}
        </div>
      </FournisseurTelephone>
    </FournisseurCoque>
  );
}

function EnteteDeSociete({ module, telephone }: { module: DefinitionModule; telephone: DefinitionTelephone }) {
  const { abonne } = useSessionOuverte();
  return (
    <header className="entete">
      <div className="entete-ligne">
        <div>
          <div className="entete-societe">{abonne.nomCourt ?? abonne.nom}</div>
          <div>{telephone.sousTitre(aujourdhui())}</div>
        </div>
        <PastilleTelephone module={module} telephone={telephone} />
      </div>
    </header>
  );
}

function EnteteDeDetail({ module, telephone, entete }: { module: DefinitionModule; telephone: DefinitionTelephone; entete: ProprietesEnteteDetail }) {
  const { retour, titre, mono, sous } = entete;
  const naviguer = useNavigate();
  const { key } = useLocation();
  const contenuDuRetour = (
    <>
      <Icone nom="chevron-gauche" />
      {retour.libelle}
    </>
  );
  return (
    <header className="entete">
      <div className="entete-ligne">
        {retour.vers !== undefined ? (
          <Link className="entete-retour" to={retour.vers}>
            {contenuDuRetour}
          </Link>
        ) : (
          // The first screen of the page has no previous one: back to the module's home, not out of the application.
          <button type="button" className="entete-retour" onClick={() => void (key === 'default' ? naviguer(`/${module.cle}`) : naviguer(-1))}>
            {contenuDuRetour}
          </button>
        )}
        <PastilleTelephone module={module} telephone={telephone} />
        <span className="entete-espace" />
      </div>
      {(titre !== undefined || mono !== undefined) && (
        <h1 className="entete-titre">
          {titre}
          {titre !== undefined && mono !== undefined && ' '}
          {mono !== undefined && <Mono>{mono}</Mono>}
        </h1>
      )}
      {sous !== undefined && <div className="entete-sous">{sous}</div>}
    </header>
  );
}

function PastilleTelephone({ module, telephone }: { module: DefinitionModule; telephone: DefinitionTelephone }) {
  const reseau = useReseau();
  const envois = `/${module.cle}/envois`;
  if (!reseau.enLigne) {
    return (
      <Link className="net at" to={envois}>
        <Icone nom="sans-reseau" />
        <MotsEnMorceaux {...reseau} />
      </Link>
    );
  }
  if (reseau.enAttente > 0 || reseau.envoiEnCours) {
    return (
      <Link className="net tel-pe" to={envois}>
        <Icone nom="reseau" />
        {reseau.enAttente > 0 ? aEnvoyer(reseau.enAttente) : ENVOI_EN_COURS}
      </Link>
    );
  }
  return (
    <span className="net tel-ok">
      <Icone nom="coche" />
      {telephone.toutEnvoye}
    </span>
  );
}

/** Offline: the screen's sentence, else when the figures date from, else the module's sentence; no link. */
function BandeauSansReseau({ telephone, bandeau }: { telephone: DefinitionTelephone; bandeau: Bandeau | null }) {
  const { enLigne, aJourLe } = useEtatSynchro();
  if (enLigne) return null;
  if (bandeau === null && telephone.datesDesChiffres && aJourLe !== null) {
    const chiffres = chiffresDu(aJourLe, maintenant());
    return (
      <div role="status" className={chiffres.vieux ? 'note al bandeau' : 'note at bandeau'}>
        <Icone nom="sans-reseau" />
        <div className="bandeau-texte">
          <Phrase de={chiffres.phrase} />
        </div>
      </div>
    );
  }
  return (
    <div role="status" className="note at bandeau">
      <Icone nom="sans-reseau" />
      <div className="bandeau-texte">{bandeau?.phrase ?? telephone.phraseSansReseau}</div>
    </div>
  );
}

function Onglets({ module, telephone, chemin }: { module: DefinitionModule; telephone: DefinitionTelephone; chemin: string }) {
  const onglets = useOngletsOuverts(telephone.onglets);
  const lit = allumee(onglets, chemin);
  return (
    <nav className="onglets" aria-label="Onglets">
      {onglets.map((onglet) => (
        <Link key={onglet.vers} className="onglet" to={onglet.vers} aria-current={onglet === lit ? 'page' : undefined}>
          <span className="capsule">
            <Icone nom={onglet.icone} />
          </span>
          {onglet.libelle}
        </Link>
      ))}
    </nav>
  );
}
