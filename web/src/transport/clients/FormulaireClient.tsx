// The form of a marketer or a station, for "Nouveau marketeur", "Nouvelle station" and "Modifier la fiche" of
// either. Creation opens at once; a change waits for the records, filled once. Saving checks the typed price or
// phone, then the table rules say the rest, under the field of their column or in the note above the bar.
// Saved, the card opens with its confirmation; "Annuler" and Esc go back to the card or the list.
import { type FormEvent, useMemo, useState } from 'react';
import { useNavigate, useParams, useSearchParams } from 'react-router';
import {
  diviserArrondi,
  entierDepuisTexte,
  formaterTelephone,
  type LigneMarketeursClients,
  type LigneStationsLivrees,
  TELEPHONE_ILLISIBLE,
  telephoneDepuisTexte,
  trierEnFrancais,
} from '../../domaine';
import type { SaisieMarketeur, SaisieStation } from '../../domaine/transport';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { useDepotsLus } from '../../donnees/referentiels';
import { Champ as ChampTexte } from '../../socle/entree/Champ';
import {
  avecConfirmation,
  BarreDuFormulaire,
  Carte,
  Champ,
  Choix,
  EnTeteDuFormulaire,
  ligneDuChamp,
  useEnregistrement,
  useFormulaireAuClavier,
} from '../../socle/formulaires';
import { Introuvable } from '../../socle/listes';
import { T } from '../adresses';
import { INTROUVABLES } from '../introuvables';
import { useDestinationsTransport, useMarketeursClientsLus, useStationsLivrees } from '../lectures';
import { useActionsClients } from './useActionsClients';

const LISTE = 'Marketeurs et stations';
const MODIFIER_LA_FICHE = 'Modifier la fiche';
const NOUVEAU_MARKETEUR = 'Nouveau marketeur';
const NOUVELLE_STATION = 'Nouvelle station';
const LEAD_MARKETEUR = "Ses bons de livraison et vos factures suivent la fiche : ce qui est corrigé ici l'est partout.";
const LEAD_STATION = "Ses voyages suivent la fiche : ce qui est corrigé ici l'est partout.";
const LEAD_NOUVEAU_MARKETEUR = 'Un marketeur qui vous confie ses bons de livraison.';
const LEAD_NOUVELLE_STATION = 'Une station où vos citernes dépotent.';
const PRIX_ILLISIBLE = 'Écrivez le prix du litre en francs.';
const MODIFIEE = 'Fiche de {nom} modifiée.';
const MARKETEUR_ENREGISTRE = 'Marketeur enregistré : {nom}.';
const STATION_ENREGISTREE = 'Station enregistrée : {nom}.';

/** The columns whose field shows a refusal; any other goes to the note above the bar. */
const CHAMPS_DU_MARKETEUR = ['nom', 'bureau', 'mode_paiement', 'prix_contre_plein'];
const CHAMPS_DE_LA_STATION = ['nom', 'marketeur_client_id', 'genre', 'localite', 'proprietaire', 'gerant', 'telephone'];

type Genre = 'marketeur' | 'station';
type Erreurs = Partial<Record<string, string>>;

export function FormulaireClient({ genre }: { genre: Genre }) {
  const { id } = useParams();
  if (id === undefined) return genre === 'marketeur' ? <SaisieDuMarketeur marketeur={null} /> : <SaisieDeLaStation station={null} />;
  return genre === 'marketeur' ? <ModifierLeMarketeur id={id} /> : <ModifierLaStation id={id} />;
}

function ModifierLeMarketeur({ id }: { id: string }) {
  const { parId, pret } = useMarketeursClientsLus();
  if (!pret) return null;
  const marketeur = parId.get(id);
  if (!marketeur) return <Introuvable {...INTROUVABLES.marketeur} />;
  return <SaisieDuMarketeur key={id} marketeur={marketeur} />;
}

function ModifierLaStation({ id }: { id: string }) {
  const { parId, pret } = useStationsLivrees();
  const marketeurs = useMarketeursClientsLus();
  if (!pret || !marketeurs.pret) return null;
  const station = parId.get(id);
  if (!station) return <Introuvable {...INTROUVABLES.station} />;
  return <SaisieDeLaStation key={id} station={station} />;
}

/**
 * What both forms share: path, title and lead, the values and their faults, and the save: the local checks
 * (`fautes`) stop it; a refusal shows under the field of its column when the form shows one there (`champs`),
 * else above the bar; saved, the record's card opens with its confirmation.
 */
function useFormulaireDuClient<V extends object>(genre: Genre, fiche: { id: string; nom: string } | null, initiale: () => V) {
  const naviguer = useNavigate();
  const retour = fiche ? (genre === 'marketeur' ? T.clientFiche(fiche.id) : T.station(fiche.id)) : T.clients;
  const formulaire = useFormulaireAuClavier({ quitter: () => naviguer(retour) });
  const [valeur, poserValeur] = useState(initiale);
  const [erreurs, poserErreurs] = useState<Erreurs>({});
  const [generale, poserGenerale] = useState<string | null>(null);
  const { enCours, enregistrer } = useEnregistrement();
  const titre = fiche ? MODIFIER_LA_FICHE : genre === 'marketeur' ? NOUVEAU_MARKETEUR : NOUVELLE_STATION;
  const fil = fiche
    ? [{ libelle: LISTE, vers: T.clients }, { libelle: fiche.nom, vers: retour }, { libelle: titre }]
    : [{ libelle: LISTE, vers: T.clients }, { libelle: titre }];
  const introduction = fiche
    ? genre === 'marketeur'
      ? LEAD_MARKETEUR
      : LEAD_STATION
    : genre === 'marketeur'
      ? LEAD_NOUVEAU_MARKETEUR
      : LEAD_NOUVELLE_STATION;
  const changer =
    <K extends keyof V>(champ: K) =>
    (v: V[K]) =>
      poserValeur((avant) => ({ ...avant, [champ]: v }));
  const sauver = (evenement: FormEvent, fautes: () => Erreurs, ecrire: () => Promise<string>, champs: readonly string[], nom: string) => {
    evenement.preventDefault();
    void enregistrer(async () => {
      poserGenerale(null);
      const locales = fautes();
      poserErreurs(locales);
      if (Object.keys(locales).length > 0) return;
      let id: string;
      try {
        id = await ecrire();
      } catch (echec) {
        if (!(echec instanceof EcritureRefusee)) throw echec;
        const champ = echec.refus.champ;
        if (champ && champs.includes(champ)) poserErreurs({ [champ]: echec.raison });
        else poserGenerale(echec.raison);
        return;
      }
      const phrase = (fiche ? MODIFIEE : genre === 'marketeur' ? MARKETEUR_ENREGISTRE : STATION_ENREGISTREE).replace('{nom}', nom.trim());
      naviguer(genre === 'marketeur' ? T.clientFiche(id) : T.station(id), { state: avecConfirmation({ phrase }) });
    });
  };
  const enTete = <EnTeteDuFormulaire fil={fil} titre={titre} introduction={introduction} />;
  const barre = (mots: string) => <BarreDuFormulaire erreur={generale} annuler={() => naviguer(retour)} enregistrer={mots} enCours={enCours} />;
  return { formulaire, valeur, changer, erreurs, sauver, enTete, barre };
}

function SaisieDuMarketeur({ marketeur }: { marketeur: LigneMarketeursClients | null }) {
  const { creerMarketeur, modifierMarketeur } = useActionsClients();
  const { depots } = useDepotsLus();
  const { formulaire, valeur, changer, erreurs, sauver, enTete, barre } = useFormulaireDuClient('marketeur', marketeur, () => ({
    nom: marketeur?.nom ?? '',
    bureau: marketeur?.bureau ?? '',
    depot: marketeur?.depot_id ?? '',
    mode: (marketeur?.mode_paiement === 'carburant' ? 'carburant' : 'cheque') as SaisieMarketeur['mode_paiement'],
    prix: marketeur?.prix_contre_plein == null ? '' : String(diviserArrondi(marketeur.prix_contre_plein, 100)),
  }));
  const francs = valeur.prix.trim() === '' ? null : entierDepuisTexte(valeur.prix);
  const saisie: SaisieMarketeur = {
    nom: valeur.nom,
    bureau: valeur.bureau,
    depot_id: valeur.depot || null,
    mode_paiement: valeur.mode,
    prix_contre_plein: francs === null ? null : francs * 100,
  };
  const soumettre = (evenement: FormEvent) =>
    sauver(
      evenement,
      () => (valeur.prix.trim() !== '' && francs === null ? { prix_contre_plein: PRIX_ILLISIBLE } : {}),
      async () => {
        if (!marketeur) return creerMarketeur(saisie);
        await modifierMarketeur(marketeur.id, saisie);
        return marketeur.id;
      },
      CHAMPS_DU_MARKETEUR,
      saisie.nom,
    );

  return (
    <form ref={formulaire} className="formulaire-en-blocs" onSubmit={soumettre} noValidate>
      {enTete}
      <Carte titre="Le marketeur">
        <ChampTexte id="marketeur-nom" libelle="Nom" valeur={valeur.nom} surSaisie={changer('nom')} erreur={erreurs.nom} />
        <ChampTexte id="marketeur-bureau" libelle="Bureau" placeholder="Conakry, Kaloum" valeur={valeur.bureau} surSaisie={changer('bureau')} erreur={erreurs.bureau} />
        <Champ id="marketeur-depot" libelle="Dépôt">
          <select id="marketeur-depot" className="fi" value={valeur.depot} onChange={(e) => changer('depot')(e.target.value)}>
            <option value="">Aucun</option>
            {depots.map((d) => (
              <option key={d.id} value={d.id}>
                {d.nom}
              </option>
            ))}
          </select>
        </Champ>
        <Choix<SaisieMarketeur['mode_paiement']>
          id="marketeur-mode"
          libelle="Mode de paiement"
          options={[
            { valeur: 'cheque', libelle: 'Par chèque' },
            { valeur: 'carburant', libelle: 'En carburant' },
          ]}
          valeur={valeur.mode}
          surChange={changer('mode')}
          erreur={erreurs.mode_paiement}
        />
        <Champ id="marketeur-prix" libelle="Prix du contre-plein" erreur={erreurs.prix_contre_plein}>
          <div className="u prix-au-litre">
            <input
              id="marketeur-prix"
              className={erreurs.prix_contre_plein ? 'fi num err' : 'fi num'}
              inputMode="numeric"
              placeholder="11 700"
              value={valeur.prix}
              onChange={(e) => changer('prix')(e.target.value)}
              aria-invalid={erreurs.prix_contre_plein ? true : undefined}
              aria-describedby={erreurs.prix_contre_plein ? ligneDuChamp('marketeur-prix') : undefined}
            />
            <span>GNF le litre</span>
          </div>
        </Champ>
      </Carte>
      {barre('Enregistrer le marketeur')}
    </form>
  );
}

function SaisieDeLaStation({ station }: { station: LigneStationsLivrees | null }) {
  const { creerStation, modifierStation } = useActionsClients();
  const { marketeurs } = useMarketeursClientsLus();
  const { destinations } = useDestinationsTransport();
  const [parametres] = useSearchParams();
  const { formulaire, valeur, changer, erreurs, sauver, enTete, barre } = useFormulaireDuClient('station', station, () => ({
    nom: station?.nom ?? '',
    marketeur: station ? (station.marketeur_client_id ?? '') : (parametres.get('marketeur') ?? ''),
    genre: (station?.genre === 'industriel' ? 'industriel' : 'station') as SaisieStation['genre'],
    localite: station?.localite ?? '',
    destination: station?.destination_id ?? '',
    proprietaire: station?.proprietaire ?? '',
    gerant: station?.gerant ?? '',
    gerante: station?.gerante === 1,
    telephone: station?.telephone ? formaterTelephone(station.telephone) : '',
    aNous: station?.a_nous === 1,
  }));
  const choisies = useMemo(
    () => trierEnFrancais(destinations.filter((d) => d.active || d.id === station?.destination_id), (d) => d.nom),
    [destinations, station],
  );
  // Only an id among the company's marketers is chosen; anything else chooses none.
  const marketeurChoisi = marketeurs.some((m) => m.id === valeur.marketeur) ? valeur.marketeur : '';
  const saisie: SaisieStation = {
    nom: valeur.nom,
    marketeur_client_id: marketeurChoisi || null,
    genre: valeur.genre,
    localite: valeur.localite,
    destination_id: valeur.destination || null,
    proprietaire: valeur.proprietaire,
    gerant: valeur.gerant,
    gerante: valeur.gerante ? 1 : 0,
    telephone: valeur.telephone,
    a_nous: valeur.aNous,
  };
  const soumettre = (evenement: FormEvent) =>
    sauver(
      evenement,
      () => (valeur.telephone.trim() !== '' && telephoneDepuisTexte(valeur.telephone) === null ? { telephone: TELEPHONE_ILLISIBLE } : {}),
      async () => {
        if (!station) return creerStation(saisie);
        await modifierStation(station.id, saisie);
        return station.id;
      },
      CHAMPS_DE_LA_STATION,
      saisie.nom,
    );

  return (
    <form ref={formulaire} className="formulaire-en-blocs" onSubmit={soumettre} noValidate>
      {enTete}
      <Carte titre="La station">
        <ChampTexte id="station-nom" libelle="Nom" valeur={valeur.nom} surSaisie={changer('nom')} erreur={erreurs.nom} />
        <Champ id="station-marketeur" libelle="Cliente de" erreur={erreurs.marketeur_client_id}>
          <select
            id="station-marketeur"
            className="fi"
            value={valeur.aNous ? '' : marketeurChoisi}
            disabled={valeur.aNous}
            onChange={(e) => changer('marketeur')(e.target.value)}
            aria-invalid={erreurs.marketeur_client_id ? true : undefined}
            aria-describedby={erreurs.marketeur_client_id ? ligneDuChamp('station-marketeur') : undefined}
          >
            <option value="">Choisir un marketeur</option>
            {marketeurs.map((m) => (
              <option key={m.id} value={m.id}>
                {m.nom}
              </option>
            ))}
          </select>
        </Champ>
        <Choix<SaisieStation['genre']>
          id="station-genre"
          libelle="Genre"
          options={[
            { valeur: 'station', libelle: 'Station' },
            { valeur: 'industriel', libelle: 'Industriel' },
          ]}
          valeur={valeur.genre}
          surChange={changer('genre')}
          erreur={erreurs.genre}
        />
        <ChampTexte id="station-localite" libelle="Localité" valeur={valeur.localite} surSaisie={changer('localite')} erreur={erreurs.localite} />
        <Champ id="station-destination" libelle="Destination du tarif">
          <select id="station-destination" className="fi" value={valeur.destination} onChange={(e) => changer('destination')(e.target.value)}>
            <option value="">Aucune</option>
            {choisies.map((d) => (
              <option key={d.id} value={d.id}>
                {d.nom}
              </option>
            ))}
          </select>
        </Champ>
        <ChampTexte
          id="station-proprietaire"
          libelle="Propriétaire"
          valeur={valeur.proprietaire}
          surSaisie={changer('proprietaire')}
          erreur={erreurs.proprietaire}
        />
        <ChampTexte id="station-gerant" libelle="Gérant" valeur={valeur.gerant} surSaisie={changer('gerant')} erreur={erreurs.gerant} />
        <Choix<'gerant' | 'gerante'>
          id="station-gerante"
          libelle="Gérant ou gérante"
          options={[
            { valeur: 'gerant', libelle: 'Gérant' },
            { valeur: 'gerante', libelle: 'Gérante' },
          ]}
          valeur={valeur.gerante ? 'gerante' : 'gerant'}
          surChange={(v) => changer('gerante')(v === 'gerante')}
        />
        <ChampTexte
          id="station-telephone"
          libelle="Téléphone"
          inputMode="tel"
          placeholder="000 00 00 00"
          valeur={valeur.telephone}
          surSaisie={changer('telephone')}
          erreur={erreurs.telephone}
        />
        <div className="f case-a-nous">
          <label className="chk cible">
            <input type="checkbox" checked={valeur.aNous} onChange={(e) => changer('aNous')(e.target.checked)} />
            Cette station est à vous
          </label>
        </div>
      </Carte>
      {barre('Enregistrer la station')}
    </form>
  );
}
