// Profiles and rights: the company's profiles, and the open one's rights zone by zone with its separate
// gestures. Only a person with the gesture `comptes` changes them; a change is an ordinary local write,
// offline too. While a profile is open, a change synchronised onto it does not overwrite what is typed.
import { type FormEvent, useMemo, useState } from 'react';
import { Icone, Note, TitreEcran } from '../../design';
import { droitsDuProfil, gestesDe, nombreEnLettres, profilsFournis, resumeDuProfil, zonesDe } from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { type EtapeDuFilDAriane, Fil } from '../coques';
import { MarqueDEnvoi, useEnvoiDesLignes } from '../envois';
import { useEnregistrement, useFormulaireAuClavier } from '../formulaires';
import { ANNULER } from '../formulaires/textes';
import { useGeste } from '../session';
import { type BrouillonDeProfil, useEnregistrerProfil } from './gestes';
import { DroitsDuBrouillon, type ErreursDuProfil } from './DroitsDuBrouillon';
import { type Profil, useModulesDuProfil, usePersonnesParProfil, useProfils } from './lectures';
import {
  AUCUN_ACCES_RETIRE,
  AUCUNE,
  CE_QUE_PEUT_FAIRE,
  CHAQUE_PERSONNE_A_UN_PROFIL,
  ENREGISTRER_LE_PROFIL,
  MODIFIABLES,
  N_FOURNIS,
  N_PERSONNES,
  NOUVEAU_PROFIL,
  PROFIL_ENREGISTRE,
  PROFILS,
  PROFILS_ET_DROITS,
  UNE_PERSONNE,
} from './textes';
import './comptes.css';

const brouillonDe = (profil: Profil): BrouillonDeProfil => ({ id: profil.id, nom: profil.nom, ...droitsDuProfil(profil) });

const personnes = (n: number) => (n === 0 ? AUCUNE : n === 1 ? UNE_PERSONNE : N_PERSONNES.replace('{n}', String(n)));

export function ProfilsEtDroits({ fil }: { fil: readonly EtapeDuFilDAriane[] }) {
  const { lignes: profils, pret } = useProfils();
  const modules = useModulesDuProfil();
  const comptes = useGeste('comptes');
  const nombres = usePersonnesParProfil();
  const envoi = useEnvoiDesLignes();
  const enregistrerProfil = useEnregistrerProfil();
  const { enCours, enregistrer } = useEnregistrement();
  const formulaire = useFormulaireAuClavier({ curseur: false });
  const [ouvertId, poserOuvertId] = useState<string | null>(null);
  const [brouillon, poserBrouillon] = useState<BrouillonDeProfil | null>(null);
  const [erreurs, poserErreurs] = useState<ErreursDuProfil>({});
  const [enregistre, poserEnregistre] = useState(false);
  const zones = useMemo(() => zonesDe(modules), [modules]);
  const gestes = useMemo(() => gestesDe(modules), [modules]);
  const fournis = useMemo(() => {
    const nombre = nombreEnLettres(profilsFournis(modules).length);
    return N_FOURNIS.replace('{nombre}', nombre.charAt(0).toUpperCase() + nombre.slice(1));
  }, [modules]);

  // The open profile; the first one until another is opened, or when the open one is gone.
  const ouvert = profils.find((p) => p.id === ouvertId) ?? profils[0];
  // Its draft is taken once, when it opens: afterwards it is the screen's own.
  if (brouillon === null && ouvert) poserBrouillon(brouillonDe(ouvert));
  if (!pret || brouillon === null) return null;

  const ouvrir = (suivant: BrouillonDeProfil) => {
    if (suivant.id !== undefined) poserOuvertId(suivant.id);
    poserBrouillon(suivant);
    poserErreurs({});
    poserEnregistre(false);
  };
  const changer = (change: Partial<BrouillonDeProfil>) => {
    poserBrouillon({ ...brouillon, ...change });
    poserErreurs({});
    poserEnregistre(false);
  };
  // A new draft goes back to the open profile; an existing one is read again from its row.
  const annuler = () => ouvert && ouvrir(brouillonDe(ouvert));

  const enregistrerLeProfil = (evenement: FormEvent) => {
    evenement.preventDefault();
    if (!comptes) return;
    void enregistrer(async () => {
      poserErreurs({});
      try {
        const id = await enregistrerProfil(brouillon);
        poserOuvertId(id);
        poserBrouillon({ ...brouillon, id, nom: brouillon.nom.trim() });
        poserEnregistre(true);
      } catch (echec) {
        if (!(echec instanceof EcritureRefusee)) throw echec;
        const { champ } = echec.refus;
        poserErreurs({ [champ === 'nom' || champ === 'gestes' ? champ : 'generale']: echec.raison });
      }
    });
  };

  return (
    <div className="profils-et-droits">
      <Fil etapes={fil} />
      <TitreEcran titre={PROFILS_ET_DROITS} introduction={CHAQUE_PERSONNE_A_UN_PROFIL} />
      <div className="profils-cartes">
        <section className="card" aria-labelledby="profils-titre">
          <div className="sh">
            <div>
              <h2 id="profils-titre">{PROFILS}</h2>
              <p>{MODIFIABLES.replace('{nombre}', fournis)}</p>
            </div>
          </div>
          <ul className="profils-liste">
            {profils.map((profil) => (
              <li key={profil.id}>
                <button
                  type="button"
                  className={profil.id === ouvert?.id ? 'profil-ligne on' : 'profil-ligne'}
                  aria-current={profil.id === ouvert?.id ? 'true' : undefined}
                  onClick={() => ouvrir(brouillonDe(profil))}
                >
                  <strong>
                    {profil.nom} <MarqueDEnvoi id={profil.id} envoi={envoi} />
                  </strong>
                  <span>{resumeDuProfil(profil, modules)}</span>
                  <small>{personnes(nombres.get(profil.id) ?? 0)}</small>
                </button>
              </li>
            ))}
          </ul>
          {comptes && (
            <button
              type="button"
              className="btn"
              onClick={() => ouvrir({ nom: '', zones: Object.fromEntries(zones.map((z) => [z.cle, 'lecture'])), gestes: [] })}
            >
              <Icone nom="plus" />
              {NOUVEAU_PROFIL}
            </button>
          )}
        </section>
        <form ref={formulaire} className="card" onSubmit={enregistrerLeProfil} noValidate aria-labelledby="profil-titre">
          <div className="sh">
            <div>
              <h2 id="profil-titre">{brouillon.id === undefined ? NOUVEAU_PROFIL : (profils.find((p) => p.id === brouillon.id)?.nom ?? brouillon.nom)}</h2>
              <p>{CE_QUE_PEUT_FAIRE}</p>
            </div>
          </div>
          <DroitsDuBrouillon
            brouillon={brouillon}
            zones={zones}
            gestes={gestes}
            modifiable={comptes}
            erreurs={erreurs}
            changer={changer}
          />
          {comptes && (
            <div className="barre-saisie">
              <button type="button" className="btn" onClick={annuler}>
                {ANNULER}
              </button>
              {enregistre && (
                <span className="help ok" role="status">
                  <Icone nom="coche" />
                  {PROFIL_ENREGISTRE}
                </span>
              )}
              {erreurs.generale && (
                <span className="help er" role="alert">
                  {erreurs.generale}
                </span>
              )}
              <button type="submit" className="btn p" disabled={enCours}>
                <Icone nom="coche" />
                {ENREGISTRER_LE_PROFIL}
              </button>
            </div>
          )}
        </form>
      </div>
      <Note>{AUCUN_ACCES_RETIRE}</Note>
    </div>
  );
}
