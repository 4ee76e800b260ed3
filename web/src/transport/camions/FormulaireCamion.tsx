// The truck form, for a new truck or "Modifier la fiche": the truck and its usual driver, its tank one
// compartment per row, for a new truck its papers, and its maintenance. Editing waits for the fleet, filled
// once; saving checks the typed numbers and days and the tank, then the truck rules say the rest, under the
// field of their column or in the note above the bar. Saved, the card opens with its confirmation.
import { type FormEvent, useMemo, useState } from 'react';
import { useNavigate, useParams } from 'react-router';
import {
  controlerCiterne,
  DATE_ILLISIBLE,
  entierDepuisTexte,
  formaterDate,
  formaterEntier,
  GENRES_PAPIER,
  libellePapier,
} from '../../domaine';
import { type CamionFiche, compartimentsDeLaSaisie, type SaisieCamion } from '../../domaine/transport';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { Icone } from '../../design';
import { Champ as ChampTexte } from '../../socle/entree/Champ';
import {
  avecConfirmation,
  BarreDuFormulaire,
  Carte,
  Choix,
  dateDepuisTexte,
  EnTeteDuFormulaire,
  useEnregistrement,
  useFormulaireAuClavier,
} from '../../socle/formulaires';
import { T } from '../adresses';
import { INTROUVABLES } from '../introuvables';
import { Introuvable } from '../../socle/listes';
import { useChauffeursTransport } from '../lectures';
import { useParc } from './lectures';
import { useActionsCamions } from './useActionsCamions';
import './camions.css';

const CAMIONS_ET_CITERNES = 'Camions et citernes';
const NOUVEAU_CAMION = 'Nouveau camion';
const MODIFIER_LA_FICHE = 'Modifier la fiche';
const LEAD_NOUVEAU = "L'immatriculation et la citerne suffisent pour commencer ; les papiers et les entretiens peuvent venir plus tard.";
const LEAD_MODIFIER =
  'Les voyages suivent la fiche : une immatriculation corrigée l\'est partout. Le kilométrage et les papiers se saisissent sur la fiche du camion.';
const LE_CAMION = 'Le camion';
const LA_CITERNE = 'La citerne';
const UN_COMPARTIMENT_PAR_LIGNE = 'Un compartiment par ligne, avec sa capacité.';
const AJOUTER_UN_COMPARTIMENT = 'Ajouter un compartiment';
const COMPARTIMENT = 'Compartiment';
const CAPACITE = 'Capacité en litres';
const RETIRER = 'Retirer';
const LES_PAPIERS = 'Les papiers';
const DATE_D_EXPIRATION = "La date d'expiration de chacun : une alerte part {delai} jours avant.";
const LES_ENTRETIENS = 'Les entretiens';
const LE_KILOMETRAGE_PILOTE = 'Le kilométrage pilote la vidange ; une alerte part à moins de {seuil} km, ou {delai} jours avant une date.';
const AUCUN = 'Aucun';
const ENTIER_ILLISIBLE = 'Écrivez un nombre entier.';
const ENREGISTRER = 'Enregistrer le camion';
const ENREGISTRE = 'Camion enregistré : {immatriculation}.';
const MODIFIEE = 'Fiche du {immatriculation} modifiée.';
const JJ_MM_AAAA = 'jj/mm/aaaa';

type Entretien = 'vidange_tous_les_km' | 'derniere_vidange_km' | 'pneus_changes_le' | 'pneus_prochain_le' | 'pneus_prochain_km' | 'entretien_general_le' | 'entretien_prochain_le' | 'entretien_prochain_km';
/** The maintenance fields in the order shown: a day, else kilometres. */
const ENTRETIENS: { colonne: Entretien; libelle: string; jour: boolean }[] = [
  { colonne: 'vidange_tous_les_km', libelle: 'Vidange tous les', jour: false },
  { colonne: 'derniere_vidange_km', libelle: 'Dernière vidange à', jour: false },
  { colonne: 'pneus_changes_le', libelle: 'Pneus changés le', jour: true },
  { colonne: 'pneus_prochain_le', libelle: 'Prochains pneus le', jour: true },
  { colonne: 'pneus_prochain_km', libelle: 'Prochains pneus à', jour: false },
  { colonne: 'entretien_general_le', libelle: 'Dernier entretien général', jour: true },
  { colonne: 'entretien_prochain_le', libelle: 'Prochain entretien le', jour: true },
  { colonne: 'entretien_prochain_km', libelle: 'Prochain entretien à', jour: false },
];
/** The truck's columns a refusal is shown under; those of the tank go under the table. */
const CHAMPS = ['immatriculation', 'chauffeur_habituel_id', 'kilometrage', ...ENTRETIENS.map((e) => e.colonne)];
const DE_LA_CITERNE = ['compartiments', 'capacite_litres', 'baremage'];
/** Where a fault of the tank is told. */
const CITERNE = 'citerne';

interface Rangee {
  id?: string;
  nom: string;
  capacite: string;
}
interface Valeur {
  immatriculation: string;
  chauffeur: string | null;
  kilometrage: string;
  citerne: Rangee[];
  papiers: Record<string, string>;
  entretiens: Record<Entretien, string>;
}

const texteDuNombre = (n: number | null) => (n === null ? '' : formaterEntier(n));
const texteDuJour = (j: string | null) => (j ? formaterDate(j) : '');

function valeurDuCamion(c: CamionFiche | null): Valeur {
  const entretiens = Object.fromEntries(
    ENTRETIENS.map(({ colonne, jour }) => [colonne, c ? (jour ? texteDuJour(c[colonne] as string | null) : texteDuNombre(c[colonne] as number | null)) : '']),
  ) as Record<Entretien, string>;
  if (!c) entretiens.vidange_tous_les_km = formaterEntier(10000);
  const citerne = c?.citerne.compartiments.map((k) => ({ id: k.id, nom: k.nom, capacite: formaterEntier(k.capacite_litres) })) ?? [];
  return {
    immatriculation: c?.immatriculation ?? '',
    chauffeur: c?.chauffeur_habituel_id ?? null,
    kilometrage: '',
    citerne: citerne.length > 0 ? citerne : [{ nom: '', capacite: '' }],
    papiers: {},
    entretiens,
  };
}

export function FormulaireCamion() {
  const { id } = useParams();
  const parc = useParc();
  if (!parc.lu) return null;
  if (id === undefined) return <Saisie camion={null} delai={parc.delaiAlerteJours} seuil={parc.seuilVidangeKm} />;
  const camion = parc.parId.get(id);
  if (!camion) return <Introuvable {...INTROUVABLES.camion} />;
  if (!parc.pret) return null;
  return <Saisie key={id} camion={camion} delai={parc.delaiAlerteJours} seuil={parc.seuilVidangeKm} />;
}

function Saisie({ camion, delai, seuil }: { camion: CamionFiche | null; delai: number; seuil: number }) {
  const naviguer = useNavigate();
  const { creerCamion, modifierCamion } = useActionsCamions();
  const { chauffeurs } = useChauffeursTransport();
  const [valeur, poserValeur] = useState<Valeur>(() => valeurDuCamion(camion));
  const [erreurs, poserErreurs] = useState<Partial<Record<string, string>>>({});
  const [generale, poserGenerale] = useState<string | null>(null);
  const { enCours, enregistrer } = useEnregistrement();
  const retour = camion ? T.camion(camion.id) : T.camions;
  const formulaire = useFormulaireAuClavier({ quitter: () => naviguer(retour) });
  const poser = (plus: Partial<Valeur>) => poserValeur((avant) => ({ ...avant, ...plus }));
  const actifs = useMemo(() => chauffeurs.filter((c) => c.actif === 1 || c.id === camion?.chauffeur_habituel_id), [chauffeurs, camion]);
  const titre = camion ? MODIFIER_LA_FICHE : NOUVEAU_CAMION;
  const fil = camion
    ? [{ libelle: CAMIONS_ET_CITERNES, vers: T.camions }, { libelle: camion.immatriculation, vers: T.camion(camion.id) }, { libelle: titre }]
    : [{ libelle: CAMIONS_ET_CITERNES, vers: T.camions }, { libelle: titre }];
  const changerRangee = (rang: number, plus: Partial<Rangee>) =>
    poser({ citerne: valeur.citerne.map((r, i) => (i === rang ? { ...r, ...plus } : r)) });

  const soumettre = (evenement: FormEvent) => {
    evenement.preventDefault();
    void enregistrer(async () => {
      poserGenerale(null);
      const fautes: Partial<Record<string, string>> = {};
      const nombre = (cle: string, texte: string): number | null => {
        if (texte.trim() === '') return null;
        const n = entierDepuisTexte(texte);
        if (n === null) fautes[cle] = ENTIER_ILLISIBLE;
        return n;
      };
      const jour = (cle: string, texte: string): string | null => {
        if (texte.trim() === '') return null;
        const j = dateDepuisTexte(texte);
        if (j === null) fautes[cle] = DATE_ILLISIBLE;
        return j;
      };
      const entretiens = Object.fromEntries(
        ENTRETIENS.map(({ colonne, jour: estUnJour }) => [colonne, (estUnJour ? jour : nombre)(colonne, valeur.entretiens[colonne])]),
      ) as Pick<SaisieCamion, Entretien>;
      const kilometrage = camion ? null : nombre('kilometrage', valeur.kilometrage);
      const papiers = camion
        ? []
        : GENRES_PAPIER.flatMap((genre) => {
            const fin = jour(`papier-${genre}`, valeur.papiers[genre] ?? '');
            return fin ? [{ genre, valable_jusquau: fin }] : [];
          });
      const lignes = valeur.citerne.map((r, rang) => ({ ...(r.id ? { id: r.id } : {}), nom: r.nom, capacite: nombre(`capacite-${rang}`, r.capacite) }));
      const citerne = compartimentsDeLaSaisie(lignes);
      const faute = controlerCiterne({ compartiments: citerne, baremage: [] });
      if (faute) fautes[CITERNE] = faute.message;
      poserErreurs(fautes);
      if (Object.keys(fautes).length > 0) return;
      const saisie: SaisieCamion = {
        immatriculation: valeur.immatriculation,
        chauffeur_habituel_id: valeur.chauffeur,
        kilometrage,
        citerne,
        baremage: [],
        papiers,
        ...entretiens,
      };
      let id: string;
      try {
        id = camion?.id ?? (await creerCamion(saisie));
        if (camion) await modifierCamion(camion.id, saisie, camion.chauffeur);
      } catch (echec) {
        if (!(echec instanceof EcritureRefusee)) throw echec;
        const champ = echec.refus.champ ?? '';
        if (CHAMPS.includes(champ)) poserErreurs({ [champ]: echec.raison });
        else if (DE_LA_CITERNE.includes(champ)) poserErreurs({ [CITERNE]: echec.raison });
        else poserGenerale(echec.raison);
        return;
      }
      const phrase = (camion ? MODIFIEE : ENREGISTRE).replace('{immatriculation}', valeur.immatriculation.trim());
      naviguer(T.camion(id), { state: avecConfirmation({ phrase }) });
    });
  };

  return (
    <form ref={formulaire} className="formulaire-en-blocs" onSubmit={soumettre} noValidate>
      <EnTeteDuFormulaire fil={fil} titre={titre} introduction={camion ? LEAD_MODIFIER : LEAD_NOUVEAU} />
      <Carte titre={LE_CAMION}>
        <ChampTexte
          id="camion-immatriculation"
          libelle="Immatriculation"
          placeholder="RC 0000 AA"
          valeur={valeur.immatriculation}
          surSaisie={(immatriculation) => poser({ immatriculation })}
          erreur={erreurs.immatriculation}
        />
        <Choix
          id="camion-chauffeur"
          libelle="Chauffeur habituel"
          options={[...actifs.map((c) => ({ valeur: c.id, libelle: c.nom })), { valeur: '', libelle: AUCUN }]}
          valeur={valeur.chauffeur ?? ''}
          surChange={(v) => poser({ chauffeur: v === '' ? null : v })}
          erreur={erreurs.chauffeur_habituel_id}
        />
        {!camion && (
          <ChampTexte
            id="camion-kilometrage"
            libelle="Kilométrage au compteur"
            placeholder="0 km"
            inputMode="numeric"
            classe="num"
            valeur={valeur.kilometrage}
            surSaisie={(kilometrage) => poser({ kilometrage })}
            erreur={erreurs.kilometrage}
          />
        )}
      </Carte>
      <section className="card" aria-labelledby="camion-citerne-titre">
        <div className="sh">
          <div>
            <h2 id="camion-citerne-titre">{LA_CITERNE}</h2>
            <p>{UN_COMPARTIMENT_PAR_LIGNE}</p>
          </div>
          <button type="button" className="btn" onClick={() => poser({ citerne: [...valeur.citerne, { nom: '', capacite: '' }] })}>
            <Icone nom="plus" />
            {AJOUTER_UN_COMPARTIMENT}
          </button>
        </div>
        <table className="citerne-saisie" aria-labelledby="camion-citerne-titre" aria-describedby={erreurs[CITERNE] ? 'camion-citerne-ligne' : undefined}>
          <thead>
            <tr>
              <th>{COMPARTIMENT}</th>
              <th className="r">{CAPACITE}</th>
              <th>
                <span className="lu-seulement">{RETIRER}</span>
              </th>
            </tr>
          </thead>
          <tbody>
            {valeur.citerne.map((rangee, rang) => (
              <tr key={rang}>
                <td>
                  <input
                    className="fi"
                    aria-label={`${COMPARTIMENT} ${rang + 1}`}
                    placeholder={`C${rang + 1}`}
                    value={rangee.nom}
                    onChange={(e) => changerRangee(rang, { nom: e.target.value })}
                  />
                </td>
                <td>
                  <input
                    className={erreurs[`capacite-${rang}`] ? 'fi num err' : 'fi num'}
                    aria-label={`${CAPACITE}, ${COMPARTIMENT.toLowerCase()} ${rang + 1}`}
                    inputMode="numeric"
                    placeholder="0 L"
                    value={rangee.capacite}
                    onChange={(e) => changerRangee(rang, { capacite: e.target.value })}
                    aria-invalid={erreurs[`capacite-${rang}`] ? true : undefined}
                  />
                  {erreurs[`capacite-${rang}`] && (
                    <div className="help er" role="alert">
                      {erreurs[`capacite-${rang}`]}
                    </div>
                  )}
                </td>
                <td>
                  {!rangee.id && (
                    <button
                      type="button"
                      className="btn retirer"
                      aria-label={`${RETIRER} le ${COMPARTIMENT.toLowerCase()} ${rang + 1}`}
                      onClick={() => poser({ citerne: valeur.citerne.filter((_, i) => i !== rang) })}
                    >
                      <Icone nom="croix" />
                      {RETIRER}
                    </button>
                  )}
                </td>
              </tr>
            ))}
          </tbody>
        </table>
        {erreurs[CITERNE] && (
          <div className="help er" role="alert" id="camion-citerne-ligne">
            {erreurs[CITERNE]}
          </div>
        )}
      </section>
      {!camion && (
        <Carte titre={LES_PAPIERS} phrase={DATE_D_EXPIRATION.replace('{delai}', String(delai))}>
          {GENRES_PAPIER.map((genre) => (
            <ChampTexte
              key={genre}
              id={`papier-${genre}`}
              libelle={libellePapier(genre)}
              placeholder={JJ_MM_AAAA}
              data-date=""
              valeur={valeur.papiers[genre] ?? ''}
              surSaisie={(texte) => poser({ papiers: { ...valeur.papiers, [genre]: texte } })}
              erreur={erreurs[`papier-${genre}`]}
            />
          ))}
        </Carte>
      )}
      <Carte titre={LES_ENTRETIENS} phrase={LE_KILOMETRAGE_PILOTE.replace('{seuil}', formaterEntier(seuil)).replace('{delai}', String(delai))}>
        {ENTRETIENS.map(({ colonne, libelle, jour }) => (
          <ChampTexte
            key={colonne}
            id={`camion-${colonne}`}
            libelle={libelle}
            placeholder={jour ? JJ_MM_AAAA : '0'}
            inputMode={jour ? undefined : 'numeric'}
            classe={jour ? undefined : 'num'}
            data-date={jour ? '' : undefined}
            valeur={valeur.entretiens[colonne]}
            surSaisie={(texte) => poser({ entretiens: { ...valeur.entretiens, [colonne]: texte } })}
            erreur={erreurs[colonne]}
          />
        ))}
      </Carte>
      <BarreDuFormulaire erreur={generale} annuler={() => naviguer(retour)} enregistrer={ENREGISTRER} enCours={enCours} />
    </form>
  );
}
