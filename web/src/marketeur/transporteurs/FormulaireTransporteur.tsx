// The carrier form, for a new carrier or a change of one: the company (name, VAT key, payment mode), its
// trucks and its known drivers as lines. The domain reads the typed texts, says what is wrong (shown after
// a first save attempt, then at every keystroke) and builds the lot; a change writes only what differs.
import { type FormEvent, useMemo, useState } from 'react';
import { useNavigate, useParams } from 'react-router';
import { Icone } from '../../design';
import { Lien } from '../../design/Lien';
import {
  capaciteDepuisTexte,
  type FicheAvant,
  formaterLitres,
  formaterTelephone,
  type FormulaireTransporteurTape,
  LIBELLE_MODE_DE_PAIEMENT,
  type LigneCamions,
  type LigneChauffeurs,
  type LigneTransporteurs,
  MODES_DE_PAIEMENT,
  type ModeDePaiement,
  problemesDuTransporteur,
  saisieDuTransporteur,
} from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { Champ as ChampTexte } from '../../socle/entree/Champ';
import { avecConfirmation, useEnregistrement, useFormulaireAuClavier } from '../../socle/formulaires';
import { M } from '../adresses';
import { BarreDuFormulaire, EnTeteDuFormulaire } from '../../socle/formulaires/cadre';
import { Carte, Champ } from '../../socle/formulaires/champs';
import { useActionsTransporteurs } from './gestes';
import { useTransporteurAModifier } from './lectures';
import { LignesDuFormulaire } from './LignesDuFormulaire';
import * as X from './textes';
import './transporteurs.css';

export const CAMION_VIDE = { id: null, immatriculation: '', capacite: '', compartiments: '' } as const;
export const CHAUFFEUR_VIDE = { id: null, nom: '', telephone: '', permis: '' } as const;

const NOUVEAU: FormulaireTransporteurTape = {
  nom: '',
  cle_tva: null,
  mode_paiement: 'cheque',
  camions: [{ ...CAMION_VIDE }],
  chauffeurs: [{ ...CHAUFFEUR_VIDE }],
  camionsRetires: [],
  chauffeursRetires: [],
};

export function FormulaireTransporteur() {
  const { id = null } = useParams();
  return id === null ? <Saisie key="" fiche={null} /> : <Modification key={id} id={id} />;
}

function Modification({ id }: { id: string }) {
  const { transporteur, camions, chauffeurs, pret } = useTransporteurAModifier(id);
  if (!pret) return null;
  if (!transporteur) {
    return (
      <div className="formulaire-client">
        <EnTeteDuFormulaire fil={[{ libelle: X.TRANSPORTEURS, vers: M.transporteurs }]} titre={X.MODIFIER_LA_FICHE} introduction={X.INTROUVABLE} />
        <p>
          <Lien vers={M.transporteurs}>{X.VOIR_LES_TRANSPORTEURS}</Lien>
        </p>
      </div>
    );
  }
  return <Saisie fiche={{ transporteur, camions, chauffeurs }} />;
}

interface Fiche {
  transporteur: LigneTransporteurs;
  camions: LigneCamions[];
  chauffeurs: LigneChauffeurs[];
}

const capaciteLue = (litres: number | null): string => (litres ? formaterLitres(litres) : '');

function depuisLaFiche({ transporteur, camions, chauffeurs }: Fiche): FormulaireTransporteurTape {
  return {
    nom: transporteur.nom,
    cle_tva: transporteur.cle_tva === 1,
    mode_paiement: transporteur.mode_paiement as ModeDePaiement,
    camions: camions.map((c) => ({
      id: c.id,
      immatriculation: c.immatriculation,
      capacite: capaciteLue(c.capacite_litres),
      compartiments: c.compartiments ? String(c.compartiments) : '',
    })),
    chauffeurs: chauffeurs.map((c) => ({
      id: c.id,
      nom: c.nom,
      telephone: c.telephone ? formaterTelephone(c.telephone) : '',
      permis: c.permis ?? '',
    })),
    camionsRetires: [],
    chauffeursRetires: [],
  };
}

function ficheAvant({ transporteur, camions, chauffeurs }: Fiche): FicheAvant {
  return {
    nom: transporteur.nom,
    cle_tva: transporteur.cle_tva,
    mode_paiement: transporteur.mode_paiement,
    camions: camions.map((c) => ({ id: c.id, immatriculation: c.immatriculation, capacite_litres: c.capacite_litres, compartiments: c.compartiments })),
    chauffeurs: chauffeurs.map((c) => ({ id: c.id, nom: c.nom, telephone: c.telephone, permis: c.permis })),
  };
}

function Saisie({ fiche }: { fiche: Fiche | null }) {
  const naviguer = useNavigate();
  const { creerTransporteur, modifierTransporteur } = useActionsTransporteurs();
  const [valeur, poserValeur] = useState<FormulaireTransporteurTape>(() => (fiche ? depuisLaFiche(fiche) : NOUVEAU));
  const [tente, poserTente] = useState(false);
  const [erreur, poserErreur] = useState<string | null>(null);
  const { enCours, enregistrer } = useEnregistrement();
  const problemes = useMemo(() => problemesDuTransporteur(valeur), [valeur]);
  const montres = tente ? problemes : { camions: [], chauffeurs: [], aucun: true };
  const id = fiche?.transporteur.id ?? null;
  const sortie = id ? M.transporteur(id) : M.transporteurs;
  const formulaire = useFormulaireAuClavier({ quitter: () => naviguer(sortie) });
  const changer = (plus: Partial<FormulaireTransporteurTape>) => poserValeur((v) => ({ ...v, ...plus }));

  const enregistrerLaFiche = (evenement: FormEvent) => {
    evenement.preventDefault();
    void enregistrer(async () => {
      poserTente(true);
      poserErreur(null);
      if (!problemes.aucun) return;
      const saisie = saisieDuTransporteur(valeur);
      try {
        if (fiche && id) {
          await modifierTransporteur(id, saisie, ficheAvant(fiche));
          naviguer(M.transporteur(id), { state: avecConfirmation({ phrase: X.FICHE_MODIFIEE.replace('{nom}', saisie.nom) }) });
        } else {
          const nouveau = await creerTransporteur(saisie);
          naviguer(M.transporteur(nouveau), { state: avecConfirmation({ phrase: X.TRANSPORTEUR_ENREGISTRE.replace('{nom}', saisie.nom) }) });
        }
      } catch (echec) {
        poserErreur(echec instanceof EcritureRefusee ? echec.raison : X.PAS_ENREGISTRE);
      }
    });
  };

  return (
    <form ref={formulaire} className="formulaire-client formulaire-transporteur" onSubmit={enregistrerLaFiche} noValidate>
      <EnTeteDuFormulaire
        fil={[{ libelle: X.TRANSPORTEURS, vers: M.transporteurs }, { libelle: fiche ? fiche.transporteur.nom : X.NOUVEAU_TRANSPORTEUR }]}
        titre={fiche ? X.MODIFIER_LA_FICHE : X.NOUVEAU_TRANSPORTEUR}
        pastille={fiche?.transporteur.nom}
        introduction={fiche ? X.LES_CHANGEMENTS_VALENT : X.POUR_COMMENCER}
      />
      <Carte titre={X.LA_SOCIETE} phrase={X.CE_QUI_CHANGE_LE_PAIEMENT}>
        <ChampTexte
          id="transporteur-nom"
          libelle={X.NOM}
          placeholder={X.NOM_DU_TRANSPORTEUR}
          valeur={valeur.nom}
          surSaisie={(nom) => changer({ nom })}
          erreur={montres.nom}
        />
        <Champ id="transporteur-cle" libelle={X.CLE_TVA} erreur={montres.cle_tva} aide={X.AVEC_LA_CLE}>
          <div id="transporteur-cle" className="seg" role="group" aria-label={X.CLE_TVA}>
            {([true, false] as const).map((oui) => (
              <button key={String(oui)} type="button" aria-pressed={valeur.cle_tva === oui} onClick={() => changer({ cle_tva: oui })}>
                {oui ? X.OUI : X.NON}
              </button>
            ))}
          </div>
        </Champ>
        <Champ id="transporteur-mode" libelle={X.MODE_DE_PAIEMENT}>
          <div id="transporteur-mode" className="seg" role="group" aria-label={X.MODE_DE_PAIEMENT}>
            {MODES_DE_PAIEMENT.map((mode) => (
              <button key={mode} type="button" aria-pressed={valeur.mode_paiement === mode} onClick={() => changer({ mode_paiement: mode })}>
                {LIBELLE_MODE_DE_PAIEMENT[mode]}
              </button>
            ))}
          </div>
        </Champ>
      </Carte>
      <LignesDuFormulaire
        titre={X.CAMIONS_ET_CITERNES}
        phrase={X.LES_IMMATRICULATIONS}
        ajouter={X.AJOUTER_UN_CAMION}
        nature={X.CAMION}
        lignes={valeur.camions}
        problemes={montres.camions}
        champs={[
          { cle: 'immatriculation', libelle: X.IMMATRICULATION, indice: X.INDICE_IMMATRICULATION, classe: 'm' },
          {
            cle: 'capacite',
            libelle: X.CAPACITE,
            indice: X.INDICE_CAPACITE,
            inputMode: 'numeric',
            relire: (texte) => {
              const litres = capaciteDepuisTexte(texte);
              return litres !== null && litres > 0 ? formaterLitres(litres) : texte;
            },
          },
          { cle: 'compartiments', libelle: X.COMPARTIMENTS, indice: X.INDICE_COMPARTIMENTS, inputMode: 'numeric' },
        ]}
        changer={(camions, retire) =>
          changer({ camions, camionsRetires: retire ? [...valeur.camionsRetires, retire] : valeur.camionsRetires })
        }
        vide={CAMION_VIDE}
      />
      <LignesDuFormulaire
        titre={X.CHAUFFEURS_CONNUS}
        phrase={X.REPRIS_SUR_LE_BON}
        ajouter={X.AJOUTER_UN_CHAUFFEUR}
        nature={X.CHAUFFEUR}
        lignes={valeur.chauffeurs}
        problemes={montres.chauffeurs}
        champs={[
          { cle: 'nom', libelle: X.NOM, indice: X.PRENOM_ET_NOM },
          { cle: 'telephone', libelle: X.TELEPHONE, indice: X.INDICE_TELEPHONE, inputMode: 'tel', relire: formaterTelephone },
          { cle: 'permis', libelle: X.PERMIS, indice: X.NUMERO },
        ]}
        changer={(chauffeurs, retire) =>
          changer({ chauffeurs, chauffeursRetires: retire ? [...valeur.chauffeursRetires, retire] : valeur.chauffeursRetires })
        }
        vide={CHAUFFEUR_VIDE}
      />
      <BarreDuFormulaire
        erreur={erreur}
        annuler={() => naviguer(sortie)}
        enregistrer={fiche ? X.ENREGISTRER_LES_CHANGEMENTS : X.ENREGISTRER_LE_TRANSPORTEUR}
        enCours={enCours}
      />
    </form>
  );
}
