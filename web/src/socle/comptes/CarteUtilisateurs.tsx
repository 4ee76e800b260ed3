// The users card of each module's settings screen: the company's people, their profile and state, and,
// for a person who manages accounts, the account gestures made with the company's server (never on one's
// own row, never offline). The list changes on this device only through the synchronisation.
import { type ReactNode, useState } from 'react';
import { Link } from 'react-router';
import { Icone, Pastille } from '../../design';
import { compteSupprimable, initiales } from '../../domaine';
import { useEtatSynchro, useParId } from '../../donnees/lectures';
import { messageDeLEchec } from '../formulaires';
import { type Utilisateur, useUtilisateurs } from '../journal';
import { useGeste, useSessionOuverte } from '../session';
import { useActionsComptes } from './gestes';
import { type Desactivation, type Profil, useDesactivations, useProfils } from './lectures';
import { type GesteDuCompte, QuestionDuCompte } from './QuestionDuCompte';
import {
  ACTIF,
  CHACUN_SE_CONNECTE,
  DESACTIVE,
  DESACTIVE_PAR,
  DESACTIVER,
  EN_LIGNE_SEULEMENT,
  ETAT,
  GESTES,
  MOT_DE_PASSE_PROVISOIRE,
  NOUVEAU_MOT_DE_PASSE_PROVISOIRE,
  NOUVEL_UTILISATEUR,
  PERSONNE,
  PROFIL,
  PROFILS_ET_DROITS,
  REACTIVER,
  SUPPRIMER,
  UTILISATEURS,
} from './textes';
import './comptes.css';

export interface ProprietesCarteUtilisateurs {
  /** The new-user address. */
  nouveau: string;
  /** The profiles address. */
  profils: string;
  /** Placed under the table. */
  children?: ReactNode;
}

export function CarteUtilisateurs({ nouveau, profils: versLesProfils, children }: ProprietesCarteUtilisateurs) {
  const { lignes: personnes } = useUtilisateurs();
  const { lignes: profils } = useProfils();
  const profilsParId = useParId(profils);
  const desactivations = useDesactivations(personnes);
  const comptes = useGeste('comptes');
  const { enLigne } = useEtatSynchro();
  const moi = useSessionOuverte().utilisateur.id;
  const { reactiver } = useActionsComptes();
  const [question, poserQuestion] = useState<{ geste: GesteDuCompte; personne: Utilisateur } | null>(null);
  const [echec, poserEchec] = useState<string | null>(null);

  const reactiverLe = async (personne: Utilisateur) => {
    poserEchec(null);
    try {
      await reactiver(personne.id);
    } catch (erreur) {
      poserEchec(messageDeLEchec(erreur));
    }
  };

  return (
    <section id="utilisateurs" className="card carte-utilisateurs" aria-labelledby="utilisateurs-titre">
      <div className="sh">
        <div>
          <h2 id="utilisateurs-titre">
            {UTILISATEURS} <span className="tc">{personnes.length}</span>
          </h2>
          <p>{CHACUN_SE_CONNECTE}</p>
        </div>
        <div className="utilisateurs-liens">
          {comptes && !enLigne && (
            <Pastille ton="at" icone="reseau">
              {EN_LIGNE_SEULEMENT}
            </Pastille>
          )}
          <Link className="btn sm" to={versLesProfils}>
            {PROFILS_ET_DROITS}
          </Link>
          {comptes && (
            <Link className="btn sm" to={nouveau}>
              <Icone nom="plus" />
              {NOUVEL_UTILISATEUR}
            </Link>
          )}
        </div>
      </div>
      <div className="utilisateurs-table">
        <table>
          <thead>
            <tr>
              <th>{PERSONNE}</th>
              <th>{PROFIL}</th>
              <th>{ETAT}</th>
              {comptes && (
                <th>
                  <span className="lu-seulement">{GESTES}</span>
                </th>
              )}
            </tr>
          </thead>
          <tbody>
            {personnes.map((personne) => (
              <LigneDeLaPersonne
                key={personne.id}
                personne={personne}
                profil={personne.profil_id === null ? undefined : profilsParId.get(personne.profil_id)}
                desactivation={desactivations.get(personne.id)}
                // No gesture on one's own account: the server refuses them too.
                gestes={comptes ? (personne.id === moi ? 'aucun' : enLigne ? 'actifs' : 'hors-ligne') : null}
                demander={(geste) => poserQuestion({ geste, personne })}
                reactiver={() => void reactiverLe(personne)}
              />
            ))}
          </tbody>
        </table>
      </div>
      {echec && (
        <p className="help er" role="alert">
          {echec}
        </p>
      )}
      {children}
      {question && (
        <QuestionDuCompte
          geste={question.geste}
          personne={question.personne}
          profils={profils}
          surFermeture={() => poserQuestion(null)}
        />
      )}
    </section>
  );
}

interface ProprietesLigne {
  personne: Utilisateur;
  profil: Profil | undefined;
  desactivation: Desactivation | undefined;
  /** The gestures column: none without `comptes`; empty on one's own row; disabled offline. */
  gestes: 'actifs' | 'hors-ligne' | 'aucun' | null;
  demander(geste: GesteDuCompte): void;
  reactiver(): void;
}

function LigneDeLaPersonne({ personne, profil, desactivation, gestes, demander, reactiver }: ProprietesLigne) {
  const actif = personne.actif === 1;
  const desactive = gestes !== 'actifs';
  const nomDuProfil = profil?.nom ?? personne.role;
  return (
    <tr>
      <td>
        <span className="utilisateur-personne">
          <span className="av" aria-hidden="true">
            {initiales(personne.nom)}
          </span>
          {personne.nom}
        </span>
      </td>
      <td>
        {gestes === null || gestes === 'aucun' ? (
          nomDuProfil
        ) : (
          <button type="button" className="bouton-lien" disabled={desactive} onClick={() => demander('profil')}>
            {nomDuProfil}
          </button>
        )}
      </td>
      <td>
        <span className="utilisateur-etat">
          {actif ? (
            <Pastille ton="ok" icone="coche">
              {ACTIF}
            </Pastille>
          ) : (
            <Pastille ton="at">{DESACTIVE}</Pastille>
          )}
          {personne.mot_de_passe_provisoire === 1 && (
            <Pastille ton="pe" icone="cadenas">
              {MOT_DE_PASSE_PROVISOIRE}
            </Pastille>
          )}
        </span>
        {!actif && desactivation && (
          <small className="utilisateur-desactive">
            {DESACTIVE_PAR.replace('{auteur}', desactivation.auteur).replace('{jour}', desactivation.jour)}
          </small>
        )}
      </td>
      {gestes !== null && (
        <td>
          {gestes !== 'aucun' && (
            <span className="utilisateur-gestes">
              {actif ? (
                <>
                  <button type="button" className="btn sm" disabled={desactive} onClick={() => demander('provisoire')}>
                    {NOUVEAU_MOT_DE_PASSE_PROVISOIRE}
                  </button>
                  <button type="button" className="btn sm" disabled={desactive} onClick={() => demander('desactiver')}>
                    {DESACTIVER}
                  </button>
                </>
              ) : (
                <button type="button" className="btn sm" disabled={desactive} onClick={reactiver}>
                  {REACTIVER}
                </button>
              )}
              {compteSupprimable(personne) && (
                <button type="button" className="btn sm d" disabled={desactive} onClick={() => demander('supprimer')}>
                  {SUPPRIMER}
                </button>
              )}
            </span>
          )}
        </td>
      )}
    </tr>
  );
}
