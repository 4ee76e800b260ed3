// "Modifier les forfaits": the allowance lines as plain whole numbers, their voucher stages, and a
// destination to add. The domain reads the form line by line (the first amount that does not read stops
// the save, naming its line) and writes only what changed; the form closes with the keys saved.
import { type FormEvent, useMemo, useState } from 'react';
import { SelectRecherche } from '../../design/choix/SelectRecherche';
import {
  type CarburantEn,
  type DestinationEffective,
  destinationsAAjouter,
  type EtapeDuFormulaire,
  formaterParLitre,
  type FraisAu,
  type LigneDuFormulaireForfaits,
  type LigneStationsCarburant,
  saisiesDesForfaits,
} from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { Touches, useEnregistrement, useFormulaireAuClavier } from '../../socle/formulaires';
import { useMarketeursClientsLus, useStationsLivrees } from '../lectures';
import type { ForfaitVu } from './lectures';
import { useActionsFrais } from './useActionsFrais';

const TITRE = "Modifier les forfaits";
const NOTE = "Un forfait vaut pour les voyages à venir ; un voyage déjà créé garde le sien";
const TARIF = "tarif de la grille {tarif}";
const PRIME = "Prime par voyage";
const MISSION = "Frais de mission par voyage";
const FRAIS_ROUTE = "Frais de route";
const EN_BONS = "En bons carburant";
const EN_ARGENT = "En argent";
const ETAPE = "Étape";
const STATION = "Station";
const A_CHOISIR = "À choisir";
const LITRES = "Litres";
const AJOUTER_ETAPE = "Ajouter une étape";
const AJOUTER_DESTINATION = "Ajouter une destination";
const CHOISIR = "Choisir une destination";
const SANS_DESTINATION = "Un forfait se règle pour une destination : donnez d'abord son dépôt à un marketeur, ou sa destination à une station.";
const ENREGISTRER = "Enregistrer les forfaits";
const ANNULER = "Annuler";
const CARBURANT = "Carburant de {nom}";
const CHAMP_DE_LA_LIGNE = "{champ}, {nom}";
const CHAMP_DE_L_ETAPE = "{champ}, {nom}, étape {rang}";

const texte = (n: number | null | undefined) => String(n ?? 0);

function ligneDuFormulaire(l: ForfaitVu): LigneDuFormulaireForfaits {
  return {
    cle: l.cle,
    nom: l.nom,
    id: l.ligne?.id ?? null,
    destination_id: l.destination?.id ?? null,
    avant: l.ligne,
    frais_route: texte(l.ligne?.frais_route),
    carburant_en: l.carburantEn,
    prime: texte(l.prime),
    frais_mission: texte(l.fraisMission),
    etapes: l.etapes.map((e) => ({
      id: e.id,
      rang: e.rang,
      libelle: e.libelle,
      lieu: e.lieu,
      station_carburant_id: e.station_carburant_id,
      litres: texte(e.litres),
      avant: e,
    })),
  };
}

export function FormulaireForfaits({
  lignes: depart,
  destinations,
  stations,
  unique,
  fraisAu,
  avecSalaries,
  fermer,
}: {
  lignes: ForfaitVu[];
  destinations: Map<string, DestinationEffective>;
  stations: LigneStationsCarburant[];
  unique: boolean;
  fraisAu: FraisAu;
  avecSalaries: boolean;
  fermer: (cles: string[]) => void;
}) {
  const { enregistrerForfaits } = useActionsFrais();
  const { enCours, enregistrer } = useEnregistrement();
  const [lignes, poserLignes] = useState(() => depart.map(ligneDuFormulaire));
  const [erreur, poserErreur] = useState<string | null>(null);
  const formulaire = useFormulaireAuClavier({ quitter: () => fermer([]) });
  const { marketeurs } = useMarketeursClientsLus();
  const livrees = useStationsLivrees();
  const aAjouter = useMemo(
    () => (unique ? [] : destinationsAAjouter([...destinations.values()], marketeurs, livrees.stations, lignes.map((l) => l.cle))),
    [unique, destinations, marketeurs, livrees.stations, lignes],
  );
  const forfait = fraisAu === 'forfait';

  const changer = (cle: string, modifier: (l: LigneDuFormulaireForfaits) => LigneDuFormulaireForfaits) =>
    poserLignes((toutes) => toutes.map((l) => (l.cle === cle ? modifier(l) : l)));
  const changerEtape = (cle: string, rang: number, champs: Partial<EtapeDuFormulaire>) =>
    changer(cle, (l) => ({ ...l, etapes: l.etapes.map((e) => (e.rang === rang ? { ...e, ...champs } : e)) }));
  const ajouterDestination = (id: string) => {
    const destination = destinations.get(id);
    if (!destination) return;
    poserLignes((toutes) => [
      ...toutes,
      { cle: id, nom: destination.nom, id: null, destination_id: id, avant: null, frais_route: '0', carburant_en: 'bons', prime: '0', frais_mission: '0', etapes: [] },
    ]);
  };

  const envoyer = (evenement: FormEvent) => {
    evenement.preventDefault();
    const lues = saisiesDesForfaits(lignes, !forfait);
    if ('erreur' in lues) return poserErreur(lues.erreur);
    poserErreur(null);
    void enregistrer(async () => {
      try {
        await enregistrerForfaits(lues.saisies);
        fermer(lues.cles);
      } catch (raison) {
        if (!(raison instanceof EcritureRefusee)) throw raison;
        poserErreur(raison.raison);
      }
    });
  };

  return (
    <form ref={formulaire} className="card frais-formulaire" aria-labelledby="formulaire-forfaits-titre" onSubmit={envoyer} noValidate>
      <div className="sh">
        <div>
          <h2 id="formulaire-forfaits-titre">{TITRE}</h2>
          <p>{NOTE}</p>
        </div>
      </div>
      {lignes.map((l) => {
        const destination = l.destination_id ? destinations.get(l.destination_id) : undefined;
        const nomme = (champ: string) => CHAMP_DE_LA_LIGNE.replace('{champ}', champ).replace('{nom}', l.nom);
        return (
          <fieldset key={l.cle} className="frais-ligne">
            <legend>
              <strong>{l.nom}</strong>
              {destination && <span className="sous"> {TARIF.replace('{tarif}', formaterParLitre(destination.tarif))}</span>}
            </legend>
            <div className="frais-champs">
              {forfait && (
                <Montant id={`${l.cle}-route`} libelle={FRAIS_ROUTE} nom={nomme(FRAIS_ROUTE)} valeur={l.frais_route} changer={(v) => changer(l.cle, (x) => ({ ...x, frais_route: v }))} />
              )}
              <Montant id={`${l.cle}-prime`} libelle={PRIME} nom={nomme(PRIME)} valeur={l.prime} changer={(v) => changer(l.cle, (x) => ({ ...x, prime: v }))} />
              {avecSalaries && (
                <Montant id={`${l.cle}-mission`} libelle={MISSION} nom={nomme(MISSION)} valeur={l.frais_mission} changer={(v) => changer(l.cle, (x) => ({ ...x, frais_mission: v }))} />
              )}
              {forfait && (
                <div className="seg" role="group" aria-label={CARBURANT.replace('{nom}', l.nom)}>
                  {(['bons', 'argent'] as CarburantEn[]).map((mode) => (
                    <button key={mode} type="button" aria-pressed={l.carburant_en === mode} onClick={() => changer(l.cle, (x) => ({ ...x, carburant_en: mode }))}>
                      {mode === 'bons' ? EN_BONS : EN_ARGENT}
                    </button>
                  ))}
                </div>
              )}
            </div>
            {forfait && (
              <>
                {l.etapes.map((e) => {
                  const nommeEtape = (champ: string) => CHAMP_DE_L_ETAPE.replace('{champ}', champ).replace('{nom}', l.nom).replace('{rang}', String(e.rang));
                  return (
                    <div key={e.rang} className="frais-etape">
                      <div className="f">
                        <label htmlFor={`${l.cle}-etape-${e.rang}`}>{ETAPE}</label>
                        <input
                          id={`${l.cle}-etape-${e.rang}`}
                          className="fi"
                          aria-label={nommeEtape(ETAPE)}
                          value={e.libelle}
                          onChange={(x) => changerEtape(l.cle, e.rang, { libelle: x.target.value })}
                        />
                      </div>
                      {l.carburant_en === 'bons' && (
                        <div className="f">
                          <label htmlFor={`${l.cle}-station-${e.rang}`}>{STATION}</label>
                          <SelectRecherche
                            id={`${l.cle}-station-${e.rang}`}
                            aria-label={nommeEtape(STATION)}
                            placeholder={A_CHOISIR}
                            options={stations.map((s) => ({ valeur: s.id, libelle: s.nom, detail: s.localite ?? undefined }))}
                            valeur={e.station_carburant_id}
                            onChange={(v) => changerEtape(l.cle, e.rang, { station_carburant_id: v })}
                          />
                        </div>
                      )}
                      <Montant
                        id={`${l.cle}-litres-${e.rang}`}
                        libelle={LITRES}
                        nom={nommeEtape(LITRES)}
                        valeur={e.litres}
                        changer={(v) => changerEtape(l.cle, e.rang, { litres: v })}
                      />
                    </div>
                  );
                })}
                <button
                  type="button"
                  className="btn sm"
                  onClick={() =>
                    changer(l.cle, (x) => ({
                      ...x,
                      etapes: [
                        ...x.etapes,
                        { id: null, rang: Math.max(0, ...x.etapes.map((s) => s.rang)) + 1, libelle: '', lieu: null, station_carburant_id: null, litres: '0', avant: null },
                      ],
                    }))
                  }
                >
                  {AJOUTER_ETAPE}
                </button>
              </>
            )}
          </fieldset>
        );
      })}
      {!unique &&
        (aAjouter.length > 0 ? (
          <div className="f frais-ajout">
            <label htmlFor="forfait-destination">{AJOUTER_DESTINATION}</label>
            <SelectRecherche
              id="forfait-destination"
              placeholder={CHOISIR}
              options={aAjouter.map((d) => ({ valeur: d.id, libelle: d.nom }))}
              valeur={null}
              onChange={ajouterDestination}
            />
          </div>
        ) : (
          lignes.length === 0 && <p className="frais-vide">{SANS_DESTINATION}</p>
        ))}
      {erreur && (
        <div className="help er" role="alert">
          {erreur}
        </div>
      )}
      <div className="frais-boutons">
        <button type="submit" className="btn p" disabled={enCours}>
          {ENREGISTRER}
        </button>
        <button type="button" className="btn" onClick={() => fermer([])}>
          {ANNULER}
        </button>
        <Touches />
      </div>
    </form>
  );
}

function Montant({ id, libelle, nom, valeur, changer }: { id: string; libelle: string; nom: string; valeur: string; changer: (v: string) => void }) {
  return (
    <div className="f">
      <label htmlFor={id}>{libelle}</label>
      <input id={id} className="fi num" inputMode="numeric" autoComplete="off" aria-label={nom} value={valeur} onChange={(e) => changer(e.target.value)} />
    </div>
  );
}
