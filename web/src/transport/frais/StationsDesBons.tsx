// "Les stations des bons carburant": what each fuel station is owed for the vouchers used there, the
// payment dialog of a station, and the inline form of a new station for the entry level.
import { type FormEvent, useState } from 'react';
import { type BonsDeLaStation, formaterEntier, formaterTelephone, type LigneStationsCarburant } from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { useEnregistrement, useFormulaireAuClavier } from '../../socle/formulaires';
import { FenetrePaiement } from './FenetrePaiement';
import type { useBonsDesStations } from './lectures';
import { useActionsFrais } from './useActionsFrais';

const TITRE = "Les stations des bons carburant";
const NOTE = "Où vos chauffeurs échangent les bons carburant ; vous payez ensuite ces stations pour ceux qui ont servi";
const AUCUNE = "Aucune station pour le moment.";
const STATION = "Station";
const LOCALITE = "Localité";
const TELEPHONE = "Téléphone";
const A_PAYER = "À payer (GNF)";
const DETAIL = "{litres} L de bons, {paye} payés";
const NOTER = "Noter un paiement";
const NOUVELLE = "Nouvelle station";
const NOM_DE_LA_STATION = "Nom de la station";
const TELEPHONE_VIDE = "000 00 00 00";
const ENREGISTRER = "Enregistrer la station";
const ACTIONS = "Actions";

const SANS_BONS: BonsDeLaStation = { litres: 0, utilises: 0, paye: 0, aPayer: 0, voyages: [] };

export function StationsDesBons({
  stations,
  bons,
  saisie,
}: {
  stations: LigneStationsCarburant[];
  bons: ReturnType<typeof useBonsDesStations>;
  saisie: boolean;
}) {
  const [payee, poserPayee] = useState<LigneStationsCarburant | null>(null);
  return (
    <section className="card" aria-labelledby="stations-titre">
      <div className="sh">
        <div>
          <h2 id="stations-titre">{TITRE}</h2>
          <p>{NOTE}</p>
        </div>
      </div>
      {stations.length === 0 ? (
        <p className="frais-vide">{AUCUNE}</p>
      ) : (
        <div className="frais-defile" tabIndex={0} role="group" aria-labelledby="stations-titre">
          <table>
            <thead>
              <tr>
                <th>{STATION}</th>
                <th>{LOCALITE}</th>
                <th>{TELEPHONE}</th>
                <th className="r">{A_PAYER}</th>
                {saisie && <th className="lu-seulement">{ACTIONS}</th>}
              </tr>
            </thead>
            <tbody>
              {stations.map((s) => {
                const du = bons.parStation[s.id] ?? SANS_BONS;
                return (
                  <tr key={s.id}>
                    <td>
                      <strong>{s.nom}</strong>
                    </td>
                    <td>{s.localite}</td>
                    <td>{s.telephone && formaterTelephone(s.telephone)}</td>
                    <td className="r">
                      <strong>{formaterEntier(du.aPayer)}</strong>
                      {du.litres > 0 && (
                        <div className="sous">
                          {DETAIL.replace('{litres}', formaterEntier(du.litres)).replace('{paye}', formaterEntier(du.paye))}
                        </div>
                      )}
                    </td>
                    {saisie && (
                      <td className="r">
                        <button type="button" className="btn sm" onClick={() => poserPayee(s)}>
                          {NOTER}
                        </button>
                      </td>
                    )}
                  </tr>
                );
              })}
            </tbody>
          </table>
        </div>
      )}
      {saisie && <NouvelleStation />}
      {payee && (
        <FenetrePaiement
          station={payee}
          du={bons.parStation[payee.id] ?? SANS_BONS}
          paiements={bons.paiements.filter((p) => p.station_carburant_id === payee.id)}
          fermer={() => poserPayee(null)}
        />
      )}
    </section>
  );
}

function NouvelleStation() {
  const { creerStation } = useActionsFrais();
  const { enCours, enregistrer } = useEnregistrement();
  const [nom, poserNom] = useState('');
  const [localite, poserLocalite] = useState('');
  const [telephone, poserTelephone] = useState('');
  const [erreur, poserErreur] = useState<string | null>(null);
  const formulaire = useFormulaireAuClavier({ curseur: false });

  const envoyer = (evenement: FormEvent) => {
    evenement.preventDefault();
    poserErreur(null);
    void enregistrer(async () => {
      try {
        await creerStation({ nom, localite, telephone });
        poserNom('');
        poserLocalite('');
        poserTelephone('');
      } catch (raison) {
        if (!(raison instanceof EcritureRefusee)) throw raison;
        poserErreur(raison.raison);
      }
    });
  };

  return (
    <form ref={formulaire} className="frais-nouvelle-station" aria-label={NOUVELLE} onSubmit={envoyer} noValidate>
      <div className="f">
        <label htmlFor="station-nom">{NOUVELLE}</label>
        <input id="station-nom" className="fi" placeholder={NOM_DE_LA_STATION} value={nom} onChange={(e) => poserNom(e.target.value)} />
      </div>
      <div className="f">
        <label htmlFor="station-localite">{LOCALITE}</label>
        <input id="station-localite" className="fi" value={localite} onChange={(e) => poserLocalite(e.target.value)} />
      </div>
      <div className="f">
        <label htmlFor="station-telephone">{TELEPHONE}</label>
        <input
          id="station-telephone"
          className="fi"
          inputMode="tel"
          placeholder={TELEPHONE_VIDE}
          value={telephone}
          onChange={(e) => poserTelephone(e.target.value)}
        />
      </div>
      <button type="submit" className="btn" disabled={enCours}>
        {ENREGISTRER}
      </button>
      {erreur && (
        <div className="help er" role="alert">
          {erreur}
        </div>
      )}
    </form>
  );
}
