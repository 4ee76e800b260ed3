// A new person of the company, online only: the account and its temporary password exist only on the
// company's server, and come down to the devices through the synchronisation. A keyboard form whose Esc
// goes back to the settings; the save lands on the users card with its confirmation.
import { type FormEvent, useState } from 'react';
import { Link, useNavigate } from 'react-router';
import { Icone, Note, Pastille, TitreEcran } from '../../design';
import { formaterTelephone, TELEPHONE_ILLISIBLE, telephoneDepuisTexte } from '../../domaine';
import { useEtatSynchro } from '../../donnees/lectures';
import { ErreurServeur, SansReseau } from '../appels';
import { type EtapeDuFilDAriane, Fil } from '../coques';
import { Champ } from '../entree';
import { avecConfirmation, saisieEnregistree, Touches, useEnregistrement, useFormulaireAuClavier } from '../formulaires';
import { ANNULER } from '../formulaires/textes';
import { useSessionOuverte } from '../session';
import { ChoixDeProfil } from './ChoixDeProfil';
import { useActionsComptes } from './gestes';
import { useModulesDuProfil, useProfils } from './lectures';
import { motDePasseTropCourt } from './motDePasseDonne';
import {
  CE_QU_ELLE_PEUT_FAIRE,
  CHOISISSEZ_SON_PROFIL,
  DONNEZ_LE_PRENOM,
  ELLE_SE_CONNECTE,
  EN_LIGNE_SEULEMENT,
  ENREGISTRER_L_UTILISATEUR,
  IL_FAUT_LE_RESEAU_LE_MOT_DE_PASSE,
  IL_FAUT_LE_RESEAU_POUR_AJOUTER,
  IL_LE_CHANGERA,
  INDICE_TELEPHONE,
  LA_PERSONNE,
  MOT_DE_PASSE_PROVISOIRE,
  NOUVEL_UTILISATEUR,
  POSTE_QUI_EMET,
  PRENOM_ET_NOM,
  PROFILS_ET_DROITS,
  TELEPHONE_DE_CONNEXION,
  UN_SEUL_POSTE,
  UNE_PERSONNE_DE,
  UTILISATEUR_ENREGISTRE,
} from './textes';
import './comptes.css';

export interface ProprietesNouvelUtilisateur {
  fil: readonly EtapeDuFilDAriane[];
  /** The settings address. */
  retour: string;
  /** The profiles address. */
  profils: string;
}

type Ligne = 'nom' | 'telephone' | 'motDePasse' | 'profilId' | 'generale';
type Erreurs = Partial<Record<Ligne, string>>;

interface Saisie {
  nom: string;
  telephone: string;
  motDePasse: string;
  profilId: string | null;
}

/** The first fault, in the form's order, under its field. */
function defautDeLaSaisie({ nom, telephone, motDePasse, profilId }: Saisie): Erreurs | null {
  if (nom.trim() === '') return { nom: DONNEZ_LE_PRENOM };
  if (telephoneDepuisTexte(telephone) === null) return { telephone: TELEPHONE_ILLISIBLE };
  const tropCourt = motDePasseTropCourt(motDePasse);
  if (tropCourt !== null) return { motDePasse: tropCourt };
  if (profilId === null) return { profilId: CHOISISSEZ_SON_PROFIL };
  return null;
}

/** A taken telephone (409) under its field; any other refusal, and no network, on the general line. */
function erreurDeLaCreation(echec: unknown): Erreurs {
  if (echec instanceof SansReseau) return { generale: IL_FAUT_LE_RESEAU_POUR_AJOUTER };
  if (!(echec instanceof ErreurServeur)) throw echec;
  return { [echec.statut === 409 ? 'telephone' : 'generale']: echec.message };
}

export function NouvelUtilisateur({ fil, retour, profils: versLesProfils }: ProprietesNouvelUtilisateur) {
  const naviguer = useNavigate();
  const { abonne } = useSessionOuverte();
  const { marketeur } = useModulesDuProfil();
  const { enLigne } = useEtatSynchro();
  const { lignes: profils } = useProfils();
  const { creer } = useActionsComptes();
  const [saisie, poserSaisie] = useState<Saisie>({ nom: '', telephone: '', motDePasse: '', profilId: null });
  const [erreurs, poserErreurs] = useState<Erreurs>({});
  const { enCours, enregistrer } = useEnregistrement();
  const formulaire = useFormulaireAuClavier({ quitter: () => naviguer(retour) });
  const changer = (champ: keyof Saisie) => (valeur: string) => poserSaisie((avant) => ({ ...avant, [champ]: valeur }));

  const enregistrerLUtilisateur = (evenement: FormEvent) => {
    evenement.preventDefault();
    if (!enLigne) return;
    void enregistrer(async () => {
      const defaut = defautDeLaSaisie(saisie);
      poserErreurs(defaut ?? {});
      if (defaut !== null) return;
      const nom = saisie.nom.trim();
      try {
        await creer({ nom, telephone: telephoneDepuisTexte(saisie.telephone)!, profilId: saisie.profilId!, motDePasse: saisie.motDePasse });
      } catch (echec) {
        return poserErreurs(erreurDeLaCreation(echec));
      }
      saisieEnregistree();
      naviguer(
        { pathname: retour, hash: '#utilisateurs' },
        { state: avecConfirmation({ phrase: UTILISATEUR_ENREGISTRE.replace('{nom}', nom) }) },
      );
    });
  };

  return (
    <form ref={formulaire} className="nouvel-utilisateur" onSubmit={enregistrerLUtilisateur} noValidate>
      <Fil etapes={fil} />
      <div className="nouvel-utilisateur-titre">
        <TitreEcran titre={NOUVEL_UTILISATEUR} introduction={UNE_PERSONNE_DE.replace('{société}', abonne.nom)} />
        <Pastille ton="at" icone="reseau">
          {EN_LIGNE_SEULEMENT}
        </Pastille>
      </div>
      <section className="card">
        <div className="sh">
          <div>
            <h2>{LA_PERSONNE}</h2>
            <p>{ELLE_SE_CONNECTE}</p>
          </div>
        </div>
        <div className="compte-formulaire">
          <Champ libelle={PRENOM_ET_NOM} placeholder={PRENOM_ET_NOM} valeur={saisie.nom} surSaisie={changer('nom')} erreur={erreurs.nom} autoComplete="off" />
          <Champ
            libelle={TELEPHONE_DE_CONNEXION}
            placeholder={INDICE_TELEPHONE}
            classe="chiffres"
            inputMode="tel"
            autoComplete="off"
            valeur={saisie.telephone}
            surSaisie={changer('telephone')}
            onBlur={() => {
              const chiffres = telephoneDepuisTexte(saisie.telephone);
              if (chiffres !== null) changer('telephone')(formaterTelephone(chiffres));
            }}
            erreur={erreurs.telephone}
          />
          <Champ
            libelle={MOT_DE_PASSE_PROVISOIRE}
            placeholder={IL_LE_CHANGERA}
            autoComplete="off"
            valeur={saisie.motDePasse}
            surSaisie={changer('motDePasse')}
            erreur={erreurs.motDePasse}
          />
        </div>
      </section>
      <section className="card">
        <div className="sh">
          <h2>{CE_QU_ELLE_PEUT_FAIRE}</h2>
          <Link to={versLesProfils}>{PROFILS_ET_DROITS}</Link>
        </div>
        <div className="f">
          <ChoixDeProfil nom={CE_QU_ELLE_PEUT_FAIRE} profils={profils} choisi={saisie.profilId} surChoix={changer('profilId')} />
          {erreurs.profilId && (
            <div className="help er" role="alert">
              {erreurs.profilId}
            </div>
          )}
        </div>
        {marketeur && (
          <Note>
            <strong>{POSTE_QUI_EMET}</strong> {UN_SEUL_POSTE}
          </Note>
        )}
      </section>
      <div className="barre-saisie">
        <Link className="btn" to={retour}>
          {ANNULER}
        </Link>
        <Touches />
        {!enLigne && <span className="help">{IL_FAUT_LE_RESEAU_LE_MOT_DE_PASSE}</span>}
        {erreurs.generale && (
          <span className="help er" role="alert">
            {erreurs.generale}
          </span>
        )}
        <button type="submit" className="btn p" disabled={!enLigne || enCours}>
          <Icone nom="coche" />
          {ENREGISTRER_L_UTILISATEUR}
        </button>
      </div>
    </form>
  );
}
