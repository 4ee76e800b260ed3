// The station's fields: its name, its marketer (chosen from the record or the `marketeur` query parameter,
// off while the station is the company's own), kind, locality, tariff destination, owner, manager and phone.
// A phone that does not read stops the save.
import { type FormEvent, useMemo } from 'react';
import { useSearchParams } from 'react-router';
import {
  formaterTelephone,
  type LigneStationsLivrees,
  TELEPHONE_ILLISIBLE,
  telephoneDepuisTexte,
  trierEnFrancais,
} from '../../domaine';
import type { SaisieStation } from '../../domaine/transport';
import { Champ as ChampTexte } from '../../socle/entree/Champ';
import { Carte, Champ, Choix, ligneDuChamp } from '../../socle/formulaires';
import { useDestinationsTransport, useMarketeursClientsLus } from '../lectures';
import { useActionsClients } from './useActionsClients';
import { useFormulaireDuClient } from './useFormulaireDuClient';

/** The columns whose field shows a refusal; any other goes to the note above the bar. */
const CHAMPS_DE_LA_STATION = ['nom', 'marketeur_client_id', 'genre', 'localite', 'proprietaire', 'gerant', 'telephone'];

export function SaisieDeLaStation({ station }: { station: LigneStationsLivrees | null }) {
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
