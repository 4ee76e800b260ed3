// "Mon compte", the same screen in both modules: who I am and on which device, changing my password
// (online) and my device code (offline too), passing to the company's other module without signing in
// again, and signing out, which asks first when the network is missing.
import { useEffect, useState } from 'react';
import { Link } from 'react-router';
import { Icone, type NomIcone, TitreEcran } from '../../design';
import { initiales, VERSION } from '../../domaine';
import { useEtatSynchro } from '../../donnees/lectures';
import { appareil } from '../appareil';
import { type CleModule, Fil, useCetAppareil, useModule, useModulesDeLAbonne, useNomDuProfil } from '../coques';
import { useEnregistrement } from '../formulaires';
import { useSession, useSessionOuverte } from '../session';
import { ChangerCode } from './ChangerCode';
import { ChangerMotDePasse } from './ChangerMotDePasse';
import './comptes.css';

const MON_COMPTE = 'Mon compte';
const ACCUEIL = 'Accueil';
const INTRODUCTION = 'Votre nom, votre rôle, votre mot de passe et votre code pour rouvrir.';
const SOCIETE_ET_ROLE = '{société} · {rôle}';
const SOCIETE = 'Société';
const ROLE = 'Rôle';
const EMET_LES_BONS = 'Émet les bons de livraison';
const CE_POSTE_DONNE_LES_NUMEROS = 'ce poste donne les numéros';
const LE_POSTE_DU_BUREAU = 'le poste du bureau donne les numéros';
const OUI = 'Oui';
const NON = 'Non';
const VERSION_D_AMBRELUNE = "Version d'Ambrelune";
const CELLE_DE = 'celle de {cet appareil}';
const DONNEES_GARDEES = 'Données gardées sur ce téléphone';
const MEME_QUAND_LA_PLACE_MANQUE = 'même quand la place manque';
const LE_NAVIGATEUR_PEUT_LES_EFFACER = 'le navigateur peut les effacer quand la place manque';
const CODE_POUR_ROUVRIR = 'Code pour rouvrir';
const LE_VERROU = 'Après quelques minutes sans rien faire, Ambrelune se verrouille : un code à quatre chiffres le rouvre, sans retaper le mot de passe.';
const RETOUR_A_L_ACCUEIL = "Retour à l'accueil";
const PASSER_AU_TRANSPORT = 'Passer au transport';
const PASSER_AU_MARKETEUR = 'Passer au marketeur';
const SE_DECONNECTER = 'Se déconnecter';
const SANS_RESEAU_PAS_DE_RETOUR = 'Sans réseau, vous ne pourrez pas vous reconnecter avant son retour.';
const SE_DECONNECTER_QUAND_MEME = 'Se déconnecter quand même';
const RESTER_CONNECTE = 'Rester connecté';

const PASSER_AU: Partial<Record<CleModule, { libelle: string; icone: NomIcone }>> = {
  transport: { libelle: PASSER_AU_TRANSPORT, icone: 'camion' },
  marketeur: { libelle: PASSER_AU_MARKETEUR, icone: 'bon-livraison' },
};

export interface ProprietesEcranCompte {
  /** The module's home. */
  accueil: string;
  /** Show the "Société" line. */
  societe?: boolean;
  /** The small text under "Rôle". */
  detailDuRole?: string;
  /** Show whether this device issues the delivery notes' numbers. */
  emetBons?: boolean;
}

export function EcranCompte({ accueil, societe = false, detailDuRole, emetBons = false }: ProprietesEcranCompte) {
  const { cle } = useModule();
  const autres = useModulesDeLAbonne().filter((module) => module.cle !== cle);
  return (
    <div className="ecran-compte">
      <Fil etapes={[{ libelle: ACCUEIL, vers: accueil }, { libelle: MON_COMPTE }]} />
      <TitreEcran titre={MON_COMPTE} introduction={INTRODUCTION} />
      <div className="compte-cartes">
        <Identite societe={societe} detailDuRole={detailDuRole} emetBons={emetBons} />
        <section className="card">
          <ChangerMotDePasse />
          <div className="sh compte-code">
            <div>
              <h2>{CODE_POUR_ROUVRIR}</h2>
              <p>{LE_VERROU}</p>
            </div>
          </div>
          <ChangerCode />
        </section>
      </div>
      <div className="compte-barre">
        <Link className="btn" to={accueil}>
          <Icone nom="chevron-gauche" />
          {RETOUR_A_L_ACCUEIL}
        </Link>
        {autres.map((module) => {
          const passer = PASSER_AU[module.cle];
          return (
            passer && (
              <Link key={module.cle} className="btn" to={`/${module.cle}`}>
                <Icone nom={passer.icone} />
                {passer.libelle}
              </Link>
            )
          );
        })}
        <SeDeconnecter />
      </div>
    </div>
  );
}

function Identite({ societe, detailDuRole, emetBons }: Omit<ProprietesEcranCompte, 'accueil'>) {
  const { utilisateur, abonne, appareil: cetAppareil } = useSessionOuverte();
  const role = useNomDuProfil();
  const celleDe = CELLE_DE.replace('{cet appareil}', useCetAppareil());
  const gardees = useDonneesGardees();
  return (
    <section className="card compte-identite" aria-label={utilisateur.nom}>
      <div className="compte-qui">
        <span className="av" aria-hidden="true">
          {initiales(utilisateur.nom)}
        </span>
        <div>
          <strong>{utilisateur.nom}</strong>
          <span>{SOCIETE_ET_ROLE.replace('{société}', abonne.nom).replace('{rôle}', role)}</span>
        </div>
      </div>
      {societe && <Valeur libelle={SOCIETE} valeur={abonne.nom} />}
      <Valeur libelle={ROLE} detail={detailDuRole} valeur={role} />
      {emetBons && (
        <Valeur
          libelle={EMET_LES_BONS}
          detail={cetAppareil.emetteur ? CE_POSTE_DONNE_LES_NUMEROS : LE_POSTE_DU_BUREAU}
          valeur={cetAppareil.emetteur ? OUI : NON}
        />
      )}
      <Valeur libelle={VERSION_D_AMBRELUNE} detail={celleDe} valeur={VERSION} />
      {gardees !== null && (
        <Valeur
          libelle={DONNEES_GARDEES}
          detail={gardees ? MEME_QUAND_LA_PLACE_MANQUE : LE_NAVIGATEUR_PEUT_LES_EFFACER}
          valeur={gardees ? OUI : NON}
        />
      )}
    </section>
  );
}

function Valeur({ libelle, detail, valeur }: { libelle: string; detail?: string; valeur: string }) {
  return (
    <div className="row">
      <span>
        {libelle}
        {detail && <small>{detail}</small>}
      </span>
      <span>{valeur}</span>
    </div>
  );
}

/**
 * On a phone, whether the browser keeps the site's data when room runs short, once it has said so; null
 * until then, when it cannot say, and on a workstation, where the host keeps the data.
 */
function useDonneesGardees(): boolean | null {
  const telephone = appareil().genre === 'telephone';
  const [gardees, poserGardees] = useState<boolean | null>(null);
  useEffect(() => {
    if (!telephone || typeof navigator.storage?.persisted !== 'function') return;
    let suivie = true;
    navigator.storage.persisted().then(
      (oui) => {
        if (suivie) poserGardees(oui);
      },
      () => undefined,
    );
    return () => {
      suivie = false;
    };
  }, [telephone]);
  return gardees;
}

/** Online, at once; offline, after a question in place, since signing in again needs the network. */
function SeDeconnecter() {
  const { deconnecter } = useSession();
  const { enLigne } = useEtatSynchro();
  const [question, poserQuestion] = useState(false);
  const { enCours, enregistrer } = useEnregistrement();
  const partir = () => void enregistrer(deconnecter);

  if (question && !enLigne) {
    return (
      <div className="compte-question">
        <p role="status">{SANS_RESEAU_PAS_DE_RETOUR}</p>
        <button type="button" className="btn d" disabled={enCours} onClick={partir}>
          <Icone nom="deconnexion" />
          {SE_DECONNECTER_QUAND_MEME}
        </button>
        {/* The question replaced the pressed button: the focus goes to the answer that changes nothing. */}
        <button type="button" className="btn" autoFocus onClick={() => poserQuestion(false)}>
          {RESTER_CONNECTE}
        </button>
      </div>
    );
  }
  return (
    <button type="button" className="btn d compte-sortie" disabled={enCours} onClick={() => (enLigne ? partir() : poserQuestion(true))}>
      <Icone nom="deconnexion" />
      {SE_DECONNECTER}
    </button>
  );
}
