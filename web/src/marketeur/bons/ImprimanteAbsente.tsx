// Reached when a print fails: as far as the program knows nothing was printed, and the note keeps its
// reserved number. Four checks in order, then a retry (the button or Ctrl P) that prints the same number.
import { useState } from 'react';
import { Link, Navigate, useNavigate, useParams } from 'react-router';
import { Icone, Note, Pastille } from '../../design';
import { useBandeauSansReseau } from '../../socle/coques';
import { useSessionOuverte } from '../../socle/session';
import { M } from '../adresses';
import { type ImpressionDuBon, useImpressionDuBon, useImprimerAuClavier } from './imprimerLeBon';
import { useVueDuBon } from './lecturesDesEtapes';
import { EnTeteBon } from './EnTeteBon';
import { type Brouillon, useBrouillon } from './useBrouillon';
import './choixEtImpression.css';

const BANDEAU = "Le réseau n'a rien à voir ici : l'imprimante est branchée à ce poste.";
const NE_REPOND_PAS = "L'imprimante ne répond pas";
const RESERVE = (numero: string) => `L'imprimante n'a pas répondu. Le numéro ${numero} reste réservé à ce bon de livraison.`;
const ABSENTE = 'Imprimante absente';
const QUATRE = 'Quatre vérifications, dans l\'ordre';
const VERIFICATIONS: [string, string][] = [
  ['Est-elle allumée ?', 'Le voyant vert doit être fixe.'],
  ['Le câble est-il branché au poste ?', 'Débranchez et rebranchez-le.'],
  ['La liasse est-elle en place, sans bourrage ?', 'Remettez la première feuille au repère.'],
  ['La liasse est-elle marquée ?', "Si l'impression a commencé, mettez une liasse neuve avant de réessayer : le bon de livraison garde son numéro."],
];
const REESSAYER = "Réessayer l'impression";
const CTRL_P = 'Ctrl P';
const TOUJOURS = "L'imprimante ne répond toujours pas.";
const PLUS_TARD = 'Enregistrer, finir plus tard';
const EN_ATTENTE = 'Le bon de livraison en attente';
const NUMERO = 'Numéro';
const QUANTITE = 'Quantité';
const SOMMIER = 'Sommier';
const A_CHOISIR = 'à choisir';
const ETAT = 'État';
const IMPRIME = 'Imprimé';
const A_IMPRIMER = 'À imprimer';
const A_L_ACCUEIL = "Le bon de livraison apparaît à l'accueil, dans « Bons de livraison en cours », tant qu'il n'est pas imprimé.";
const RETOUR = 'Retour : vérifier et imprimer';
const REGLAGES = "Réglages de l'impression";

export function ImprimanteAbsente() {
  const { id } = useParams();
  const { emetteur } = useSessionOuverte().appareil;
  useBandeauSansReseau(BANDEAU, false);
  const impression = useImpressionDuBon(id, emetteur);
  const [muette, poserMuette] = useState(false);
  const naviguer = useNavigate();
  const reessayer = async () => {
    const issue = await impression.imprimer();
    if (issue !== null) poserMuette(issue === 'echec');
    if (issue === 'imprime') naviguer(M.bon(id!));
  };
  useImprimerAuClavier(() => void reessayer());
  const { pret, brouillon } = useBrouillon(id ?? null, null);
  if (!pret) return null;
  if (!brouillon || !id) return <Navigate to={M.bons} replace />;
  if (brouillon.bon.annule_le || !emetteur) return <Navigate to={M.bon(id)} replace />;
  return <EnAttente id={id} brouillon={brouillon} impression={impression} muette={muette} reessayer={() => void reessayer()} />;
}

interface ProprietesEnAttente {
  id: string;
  brouillon: Brouillon;
  impression: ImpressionDuBon;
  muette: boolean;
  reessayer(): void;
}

function EnAttente({ id, brouillon, impression, muette, reessayer }: ProprietesEnAttente) {
  const vue = useVueDuBon(brouillon.bon);
  if (!vue) return null;
  const imprime = Boolean(brouillon.bon.imprime_le);
  const message = impression.refus ?? (muette ? TOUJOURS : null);
  return (
    <div className="etape-bon">
      <EnTeteBon etape={3} numero={brouillon.bon.numero === null ? null : brouillon.numeroComplet} bonId={id} reserve={!imprime} phrase={vue.resume} />
      <div className="etape-corps">
        <div className="etape-colonne">
          <section className="card imprimante-absente" role="alert" aria-labelledby="ne-repond-pas">
            <Icone nom="imprimante-barree" />
            <div>
              <h2 id="ne-repond-pas">{NE_REPOND_PAS}</h2>
              <p>{RESERVE(brouillon.numeroComplet)}</p>
            </div>
            <Pastille ton="er" icone="imprimante-barree">
              {ABSENTE}
            </Pastille>
          </section>
          <section className="card" aria-labelledby="quatre-verifications">
            <h2 id="quatre-verifications">{QUATRE}</h2>
            <ol className="etape-verifications">
              {VERIFICATIONS.map(([question, reponse]) => (
                <li key={question}>
                  <strong>{question}</strong>
                  <span className="help">{reponse}</span>
                </li>
              ))}
            </ol>
            <div className="etape-boutons">
              <button type="button" className="btn p" disabled={impression.enCours} onClick={reessayer}>
                <Icone nom="imprimante" />
                {REESSAYER}
                <span className="kb">{CTRL_P}</span>
              </button>
              <Link className="btn" to={M.bons}>
                {PLUS_TARD}
              </Link>
              {message && (
                <span className="help er" role="alert">
                  {message}
                </span>
              )}
            </div>
          </section>
        </div>
        <aside className="card etape-panneau" aria-labelledby="bon-en-attente">
          <h2 id="bon-en-attente">{EN_ATTENTE}</h2>
          <dl className="etape-valeurs">
            <dt>{NUMERO}</dt>
            <dd className="mono">{brouillon.numeroComplet}</dd>
            <dt>{vue.lieu}</dt>
            <dd>{vue.nom}</dd>
            <dt>{QUANTITE}</dt>
            <dd>{vue.quantite}</dd>
            <dt>{SOMMIER}</dt>
            <dd>
              {vue.sommier ?? A_CHOISIR}
              {vue.ilRestera && <small>{vue.ilRestera}</small>}
            </dd>
            <dt>{ETAT}</dt>
            <dd>{imprime ? <Pastille ton="ok" icone="coche">{IMPRIME}</Pastille> : <Pastille ton="al">{A_IMPRIMER}</Pastille>}</dd>
          </dl>
          <Note>{A_L_ACCUEIL}</Note>
        </aside>
      </div>
      <div className="barre-saisie">
        <Link className="btn" to={M.bonImprimer(id)}>
          <Icone nom="chevron-gauche" />
          {RETOUR}
        </Link>
        <Link className="btn" to={M.impression}>
          {REGLAGES}
        </Link>
      </div>
    </div>
  );
}
