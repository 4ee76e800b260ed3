// The version and update banners under a shell's header: the server refuses this version, the desktop
// host has an update ready or installing or failed, and a new version has arrived outside the host.
import { type ReactNode, useEffect } from 'react';
import { Link } from 'react-router';
import { Icone } from '../../design';
import { useEtatSynchro } from '../../donnees/lectures';
import { installerLaMiseAJour, mettreAJourMaintenant, useMiseAJour } from '../versions/miseAJour';
import { chercherLaNouvelleVersion, rechargerSurLaNouvelleVersion, useNouvelleVersion } from '../versions/nouvelleVersion';
import { VERS_ENVOIS } from './contrat';
import { useCetAppareil } from './module';
import { AppelezLeSupport } from '../entree';

const RECHARGER = 'Recharger';

interface ProprietesBandeau {
  ton: 'al' | 'er' | 'pe';
  icone: 'attention' | 'info' | 'horloge';
  /** An alert line rather than a status line. */
  alerte?: boolean;
  telephone?: boolean;
  /** The buttons and links after the text; on the phone, under it. */
  gestes?: ReactNode;
  children: ReactNode;
}

function Bandeau({ ton, icone, alerte = false, telephone = false, gestes, children }: ProprietesBandeau) {
  return (
    <div role={alerte ? 'alert' : 'status'} className={`note ${ton} bandeau${telephone ? ' bandeau-telephone' : ''}`}>
      <Icone nom={icone} />
      <div className="bandeau-texte">{children}</div>
      {gestes && <div className="bandeau-gestes">{gestes}</div>}
    </div>
  );
}

function BoutonRecharger() {
  return (
    <button type="button" className="btn sm" onClick={rechargerSurLaNouvelleVersion}>
      {RECHARGER}
    </button>
  );
}

/** The server refuses this version: what to do, by the host's update or by a reload. */
export function BandeauVersion({ telephone = false }: { telephone?: boolean }) {
  const refusee = useEtatSynchro().versionRefusee !== null;
  const miseAJour = useMiseAJour();
  const nouvelle = useNouvelleVersion();
  const cetAppareil = useCetAppareil();
  useEffect(() => {
    if (refusee) chercherLaNouvelleVersion();
  }, [refusee]);
  if (!refusee) return null;

  const parLHote = miseAJour.possible && !telephone;
  const aRecharger = !parLHote && nouvelle;
  let suite: ReactNode = null;
  if (!parLHote) suite = aRecharger ? ' La nouvelle version est arrivée : rechargez Ambrelune.' : ' Fermez Ambrelune, puis rouvrez-le.';
  else if (miseAJour.etat === 'aucune') {
    suite = (
      <>
        {" La nouvelle version n'est pas encore publiée : réessayez dans un moment ; si cela dure, "}
        <AppelezLeSupport />.
      </>
    );
  } else if (miseAJour.etat === 'echec') {
    suite = (
      <>
        {" La mise à jour n'a pas abouti : réessayez ; si cela se répète, "}
        <AppelezLeSupport />.
      </>
    );
  }
  const gestes = telephone ? (
    aRecharger && <BoutonRecharger />
  ) : (
    <>
      {parLHote && <BoutonMettreAJour etat={miseAJour.etat} />}
      {aRecharger && <BoutonRecharger />}
      <Link to={VERS_ENVOIS}>Voir ce qui attend</Link>
    </>
  );
  return (
    <Bandeau ton="al" icone="attention" alerte telephone={telephone} gestes={gestes || undefined}>
      <strong>Ambrelune doit être mis à jour.</strong>
      {` Le serveur n'accepte plus cette version : les saisies restent sur ${cetAppareil} et partiront après la mise à jour.`}
      {suite}
    </Bandeau>
  );
}

function BoutonMettreAJour({ etat }: { etat: string }) {
  const libelle =
    etat === 'recherche' ? 'Recherche de la nouvelle version…' : etat === 'installation' ? 'Installation…' : 'Mettre à jour maintenant';
  return (
    <button type="button" className="btn sm" disabled={etat === 'recherche' || etat === 'installation'} onClick={mettreAJourMaintenant}>
      {libelle}
    </button>
  );
}

/** The desktop host's own update: ready, installing, or failed. */
export function BandeauMiseAJour() {
  const refusee = useEtatSynchro().versionRefusee !== null;
  const miseAJour = useMiseAJour();
  const cetAppareil = useCetAppareil();
  if (!miseAJour.possible || refusee) return null;
  switch (miseAJour.etat) {
    case 'prete':
      return (
        <Bandeau
          ton="pe"
          icone="info"
          gestes={
            <button type="button" className="btn sm" onClick={installerLaMiseAJour}>
              Relancer Ambrelune
            </button>
          }
        >
          <strong>{`La version ${miseAJour.version} d'Ambrelune est prête.`}</strong>
          {` Les saisies restent sur ${cetAppareil} : Ambrelune se ferme le temps de l'installation, puis se rouvre.`}
        </Bandeau>
      );
    case 'installation':
      return (
        <Bandeau ton="pe" icone="horloge">
          <strong>La nouvelle version s'installe.</strong> Ambrelune se ferme, puis se rouvre de lui-même.
        </Bandeau>
      );
    case 'echec':
      return (
        <Bandeau ton="er" icone="attention" alerte>
          <strong>La mise à jour ne s'est pas installée.</strong>
          {' Ambrelune la proposera de nouveau ; si cela se répète, '}
          <AppelezLeSupport />.
        </Bandeau>
      );
    default:
      return null;
  }
}

/** Outside the host: a new version has arrived and waits for a reload. */
export function BandeauNouvelleVersion({ telephone = false }: { telephone?: boolean }) {
  const refusee = useEtatSynchro().versionRefusee !== null;
  const nouvelle = useNouvelleVersion();
  const cetAppareil = useCetAppareil();
  if (!nouvelle || refusee) return null;
  return (
    <Bandeau ton="pe" icone="info" telephone={telephone} gestes={<BoutonRecharger />}>
      <strong>Une nouvelle version d'Ambrelune est prête.</strong>
      {` Les saisies restent sur ${cetAppareil} : enregistrez celle en cours, puis rechargez.`}
    </Bandeau>
  );
}
