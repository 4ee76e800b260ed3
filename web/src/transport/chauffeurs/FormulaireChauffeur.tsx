// The driver form, for a new driver or "Modifier la fiche": who he is and his usual truck, his licence, and
// how he is paid. Editing waits for the driver, filled once; saving checks the typed day and salary, then
// the driver rule says the rest, under its field or in the general note. Saved, the card opens with its
// confirmation; "Annuler" and Esc go back to the card or the list, asking first when something changed.
import { type FormEvent, useMemo, useState } from 'react';
import { useNavigate, useParams } from 'react-router';
import { Lien } from '../../design/Lien';
import {
  type ChauffeurVu,
  DATE_ILLISIBLE,
  entierDepuisTexte,
  formaterDate,
  formaterTelephone,
  phraseDeLaPaie,
  pluriel,
} from '../../domaine';
import type { SaisieChauffeur } from '../../domaine/transport';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { Champ as ChampTexte } from '../../socle/entree/Champ';
import {
  avecConfirmation,
  BarreDuFormulaire,
  Carte,
  Champ,
  Choix,
  dateDepuisTexte,
  EnTeteDuFormulaire,
  useEnregistrement,
  ligneDuChamp,
  useFormulaireAuClavier,
} from '../../socle/formulaires';
import { T } from '../adresses';
import { Introuvable } from '../../socle/listes';
import { INTROUVABLES } from '../introuvables';
import { useCamionsTransport, useReglagesTransportLus } from '../lectures';
import { useChauffeur, usePaieParDestination } from './lectures';
import { useActionsChauffeurs } from './useActionsChauffeurs';

const CHAUFFEURS = 'Chauffeurs';
const NOUVEAU_CHAUFFEUR = 'Nouveau chauffeur';
const MODIFIER_LA_FICHE = 'Modifier la fiche';
const LEAD_NOUVEAU = 'Le nom, le téléphone et le permis suffisent pour commencer ; la paie peut venir plus tard.';
const LEAD_MODIFIER = "Les voyages suivent la fiche : ce qui est corrigé ici l'est partout.";
const LE_CHAUFFEUR = 'Le chauffeur';
const LE_PERMIS = 'Le permis';
const SA_PAIE = 'Sa paie';
const ELLE_ENTRE = 'Elle entre dans son décompte, avec ce qui lui est retenu.';
const PAYE = 'Payé';
const PRIME_PAR_VOYAGE = 'Prime par voyage';
const SALAIRE_FIXE = 'Salaire fixe et frais de mission';
const PAIE_FIGEE = 'Ce chauffeur a déjà des voyages : son mode de paie ne change plus.';
const MONTANT_ILLISIBLE = 'Écrivez le montant en francs.';
const ENREGISTRER = 'Enregistrer le chauffeur';
const PAS_ENREGISTRE = "Le chauffeur n'a pas été enregistré. Réessayez.";
const ENREGISTRE = 'Chauffeur enregistré : {nom}.';
const MODIFIEE = 'Fiche de {nom} modifiée.';
const AUCUN = 'Aucun';
const UNE_ALERTE_PART = 'Une alerte part {n} jours avant sa date de fin.';

/** The driver's columns a refusal is shown under. */
const CHAMPS = ['nom', 'telephone', 'permis', 'permis_categorie', 'permis_valable_jusquau', 'camion_habituel_id', 'salaire_mensuel'];

type Mode = 'prime' | 'salaire';

interface Valeur {
  nom: string;
  telephone: string;
  camion: string | null;
  permis: string;
  categorie: 'C' | 'C1';
  fin: string;
  mode: Mode | null;
  salaire: string;
}

const NOUVEAU: Valeur = { nom: '', telephone: '', camion: null, permis: '', categorie: 'C', fin: '', mode: 'prime', salaire: '' };

function valeurDuChauffeur(c: ChauffeurVu): Valeur {
  return {
    nom: c.nom,
    telephone: c.telephone ? formaterTelephone(c.telephone) : '',
    camion: c.camion_habituel_id ?? null,
    permis: c.permis ?? '',
    categorie: c.permis_categorie === 'C1' ? 'C1' : 'C',
    fin: c.permis_valable_jusquau ? formaterDate(c.permis_valable_jusquau) : '',
    mode: c.mode_paie === 'salaire' || c.mode_paie === 'prime' ? c.mode_paie : null,
    salaire: c.salaire_mensuel ? String(c.salaire_mensuel) : '',
  };
}

export function FormulaireChauffeur() {
  const { id } = useParams();
  return id === undefined ? <Saisie chauffeur={null} /> : <Modifier id={id} />;
}

function Modifier({ id }: { id: string }) {
  const { chauffeur, pret } = useChauffeur(id);
  if (!pret) return null;
  if (!chauffeur) return <Introuvable {...INTROUVABLES.chauffeur} />;
  return <Saisie key={id} chauffeur={chauffeur} />;
}

function Saisie({ chauffeur }: { chauffeur: ChauffeurVu | null }) {
  const naviguer = useNavigate();
  const { creerChauffeur, modifierChauffeur } = useActionsChauffeurs();
  const { camions } = useCamionsTransport();
  const { reglages } = useReglagesTransportLus();
  const { paie } = usePaieParDestination();
  const [valeur, poserValeur] = useState<Valeur>(() => (chauffeur ? valeurDuChauffeur(chauffeur) : NOUVEAU));
  const [erreurs, poserErreurs] = useState<Partial<Record<string, string>>>({});
  const [generale, poserGenerale] = useState<string | null>(null);
  const { enCours, enregistrer } = useEnregistrement();
  const retour = chauffeur ? T.chauffeur(chauffeur.id) : T.chauffeurs;
  const formulaire = useFormulaireAuClavier({ quitter: () => naviguer(retour) });
  const changer =
    <K extends keyof Valeur>(champ: K) =>
    (v: Valeur[K]) =>
      poserValeur((avant) => ({ ...avant, [champ]: v }));
  const delai = reglages?.alerte_papier_jours ?? 30;
  const actifs = useMemo(() => camions.filter((c) => c.actif === 1 || c.id === chauffeur?.camion_habituel_id), [camions, chauffeur]);
  const phrase = useMemo(() => phraseDeLaPaie(paie, valeur.mode), [paie, valeur.mode]);
  const titre = chauffeur ? MODIFIER_LA_FICHE : NOUVEAU_CHAUFFEUR;
  const fil = chauffeur
    ? [{ libelle: CHAUFFEURS, vers: T.chauffeurs }, { libelle: chauffeur.nom, vers: T.chauffeur(chauffeur.id) }, { libelle: titre }]
    : [{ libelle: CHAUFFEURS, vers: T.chauffeurs }, { libelle: titre }];

  const soumettre = (evenement: FormEvent) => {
    evenement.preventDefault();
    void enregistrer(async () => {
      poserGenerale(null);
      const fin = valeur.fin.trim() === '' ? null : dateDepuisTexte(valeur.fin);
      const salaire = valeur.salaire.trim() === '' ? 0 : entierDepuisTexte(valeur.salaire);
      const fautes: Partial<Record<string, string>> = {};
      if (fin === null && valeur.fin.trim() !== '') fautes.permis_valable_jusquau = DATE_ILLISIBLE;
      if (valeur.mode === 'salaire' && salaire === null) fautes.salaire_mensuel = MONTANT_ILLISIBLE;
      poserErreurs(fautes);
      if (Object.keys(fautes).length > 0) return;
      const saisie: SaisieChauffeur = {
        nom: valeur.nom,
        telephone: valeur.telephone,
        camion_habituel_id: valeur.camion,
        permis: valeur.permis,
        permis_categorie: valeur.categorie,
        permis_valable_jusquau: fin,
        mode_paie: valeur.mode,
        salaire_mensuel: valeur.mode === 'salaire' ? salaire : null,
      };
      let id: string;
      try {
        id = chauffeur?.id ?? (await creerChauffeur(saisie));
        if (chauffeur) await modifierChauffeur(chauffeur.id, saisie, chauffeur.camion);
      } catch (echec) {
        const champ = echec instanceof EcritureRefusee ? echec.refus.champ : null;
        if (echec instanceof EcritureRefusee && champ && CHAMPS.includes(champ)) poserErreurs({ [champ]: echec.raison });
        else poserGenerale(echec instanceof EcritureRefusee ? echec.raison : PAS_ENREGISTRE);
        return;
      }
      const phrase = (chauffeur ? MODIFIEE : ENREGISTRE).replace('{nom}', saisie.nom.trim());
      naviguer(T.chauffeur(id), { state: avecConfirmation({ phrase }) });
    });
  };

  return (
    <form ref={formulaire} className="formulaire-en-blocs" onSubmit={soumettre} noValidate>
      <EnTeteDuFormulaire fil={fil} titre={titre} introduction={chauffeur ? LEAD_MODIFIER : LEAD_NOUVEAU} />
      <Carte titre={LE_CHAUFFEUR}>
        <ChampTexte id="chauffeur-nom" libelle="Prénom et nom" placeholder="Prénom et nom" valeur={valeur.nom} surSaisie={changer('nom')} erreur={erreurs.nom} />
        <ChampTexte
          id="chauffeur-telephone"
          libelle="Téléphone"
          inputMode="tel"
          placeholder="600 00 00 00"
          valeur={valeur.telephone}
          surSaisie={changer('telephone')}
          erreur={erreurs.telephone}
        />
        <Choix
          id="chauffeur-camion"
          libelle="Camion habituel"
          options={[...actifs.map((c) => ({ valeur: c.id, libelle: c.immatriculation })), { valeur: '', libelle: AUCUN }]}
          valeur={valeur.camion ?? ''}
          surChange={(v) => changer('camion')(v === '' ? null : v)}
          erreur={erreurs.camion_habituel_id}
        />
      </Carte>
      <Carte titre={LE_PERMIS} phrase={UNE_ALERTE_PART.replace('{n} jours', pluriel(delai, 'jour'))}>
        <ChampTexte id="chauffeur-permis" libelle="Numéro du permis" placeholder="Numéro" valeur={valeur.permis} surSaisie={changer('permis')} erreur={erreurs.permis} />
        <Choix
          id="chauffeur-categorie"
          libelle="Catégorie"
          options={[
            { valeur: 'C', libelle: 'C' },
            { valeur: 'C1', libelle: 'C1' },
          ]}
          valeur={valeur.categorie}
          surChange={changer('categorie')}
          erreur={erreurs.permis_categorie}
        />
        <ChampTexte
          id="chauffeur-fin"
          libelle="Valable jusqu'au"
          placeholder="jj/mm/aaaa"
          data-date=""
          valeur={valeur.fin}
          surSaisie={changer('fin')}
          erreur={erreurs.permis_valable_jusquau}
        />
      </Carte>
      <Carte titre={SA_PAIE} phrase={ELLE_ENTRE} largeurMinimale={260}>
        <Choix<Mode | ''>
          id="chauffeur-paie"
          libelle={PAYE}
          options={[
            { valeur: 'prime', libelle: PRIME_PAR_VOYAGE },
            { valeur: 'salaire', libelle: SALAIRE_FIXE },
          ]}
          valeur={valeur.mode ?? ''}
          surChange={(v) => changer('mode')(v === '' ? null : v)}
          desactive={(chauffeur?.voyages.length ?? 0) > 0}
          aide={(chauffeur?.voyages.length ?? 0) > 0 ? PAIE_FIGEE : undefined}
          erreur={erreurs.mode_paie}
        />
        {valeur.mode === 'salaire' && (
          <Champ id="chauffeur-salaire" libelle="Salaire par mois" erreur={erreurs.salaire_mensuel}>
            <div className="u">
              <input
                id="chauffeur-salaire"
                className={erreurs.salaire_mensuel ? 'fi num err' : 'fi num'}
                inputMode="numeric"
                placeholder="0"
                value={valeur.salaire}
                onChange={(e) => changer('salaire')(e.target.value)}
                aria-invalid={erreurs.salaire_mensuel ? true : undefined}
                aria-describedby={erreurs.salaire_mensuel ? ligneDuChamp('chauffeur-salaire') : undefined}
              />
              <span>GNF</span>
            </div>
          </Champ>
        )}
        <p className="help sur-toute-la-largeur">
          <span>
            {phrase.debut}
            <Lien vers={T.frais}>{phrase.lien}</Lien>
            {phrase.fin}
          </span>
        </p>
      </Carte>
      <BarreDuFormulaire erreur={generale} annuler={() => naviguer(retour)} enregistrer={ENREGISTRER} enCours={enCours} />
    </form>
  );
}
