// The simulation of a delivery: a client's station or a destination and a volume give what the State will
// pay, what the transport will cost and what remains, with a destination of the good zone to compare and
// the remainder with the State after it; from a station, the new order for it.
import { useMemo, useState } from 'react';
import { Pastille } from '../../design';
import { SelectRecherche } from '../../design/choix/SelectRecherche';
import { Lien } from '../../design/Lien';
import { type ChoixDeLaSimulation, type MontantDetaille, simulationDeLaPerequation } from '../../domaine';
import { useLecture } from '../../donnees/lectures';
import { useSaisie } from '../../socle/session/portes';
import { M } from '../adresses';
import { useAbonne } from '../lectures/reglages';
import { lectureDuChoixDeLaSimulation, useSoldeDeLaPerequation } from './lectures';
import * as T from './textes';

export function Simulation({ perequation }: { perequation: number }) {
  const { valeur: choix } = useLecture(lectureDuChoixDeLaSimulation(useAbonne()));
  return (
    <section className="card" aria-label={T.SIMULER} aria-busy={!choix}>
      <h2>{T.SIMULER}</h2>
      <p className="sous">{T.SIMULER_SOUS}</p>
      {choix && <Simuler choix={choix} perequation={perequation} />}
    </section>
  );
}

function Simuler({ choix, perequation }: { choix: ChoixDeLaSimulation; perequation: number }) {
  // Until the user chooses or types, the latest note's destination and litres.
  const [choisi, choisir] = useState<string | null>(null);
  const [volume, poserVolume] = useState<string | null>(null);
  const { annee } = useSoldeDeLaPerequation();
  const valeur = choisi ?? choix.depart ?? '';
  const saisi = volume ?? choix.volume;
  const vue = useMemo(
    () => simulationDeLaPerequation(choix, valeur, saisi, perequation, annee?.reste ?? 0),
    [choix, valeur, saisi, perequation, annee?.reste],
  );
  const options = useMemo(() => choix.choix.map((c) => ({ valeur: c.valeur, libelle: c.libelle })), [choix]);
  const commander = useSaisie('bons_commande');
  const { resultat } = vue;
  return (
    <>
      <div className="simulation-champs">
        <div className="f">
          <label htmlFor="simulation-choix">{T.CLIENT_OU_DESTINATION}</label>
          <SelectRecherche
            id="simulation-choix"
            options={options}
            valeur={valeur}
            onChange={choisir}
            placeholder={T.UN_CLIENT_UNE_DESTINATION}
            vide={T.AUCUN_CLIENT_NI_DESTINATION}
          />
          {vue.sous && <div className="help">{vue.sous}</div>}
        </div>
        <div className="f">
          <label htmlFor="simulation-volume">{T.VOLUME}</label>
          <div className="u">
            <input
              id="simulation-volume"
              className={vue.erreur ? 'fi num err' : 'fi num'}
              inputMode="numeric"
              value={saisi}
              aria-invalid={vue.erreur !== null}
              aria-describedby={vue.erreur ? 'simulation-volume-erreur' : undefined}
              onChange={(e) => poserVolume(e.target.value)}
            />
            <span>{T.L}</span>
          </div>
          {vue.erreur && (
            <div className="help er" id="simulation-volume-erreur" role="alert">
              {vue.erreur}
            </div>
          )}
        </div>
      </div>
      {resultat && (
        <div className="simulation-resultat">
          <LigneDeMontant libelle={T.L_ETAT_PAIERA} montant={resultat.etatPaiera} />
          <LigneDeMontant libelle={T.LE_TRANSPORT_COUTERA} montant={resultat.transport} />
          <div className={resultat.bonneZone ? 'simulation-zone ok' : 'simulation-zone al'}>
            <strong>{resultat.bonneZone ? T.DANS_LA_BONNE_ZONE : T.HORS_DE_LA_BONNE_ZONE}</strong>
            <span className="simulation-chiffre n">
              {resultat.resultat} {T.GNF}
            </span>
            <p>{resultat.phrase}</p>
          </div>
          {resultat.comparaison && (
            <div className="row simulation-comparaison">
              <span>
                {T.POUR_COMPARER.replace('{destination}', resultat.comparaison.destination)}
                <span className="sous">{resultat.comparaison.detail}</span>
              </span>
              <span className="n">
                {resultat.comparaison.resultat} <Pastille ton="ok">{T.BONNE_ZONE}</Pastille>
              </span>
            </div>
          )}
          <p className="simulation-apres">{resultat.apres}</p>
          {commander && (
            <Lien className="btn p" vers={vue.commande ? M.commandeNouvelleSimulee(vue.commande) : M.commandeNouvelle}>
              {T.ACCEPTER}
            </Lien>
          )}
        </div>
      )}
    </>
  );
}

function LigneDeMontant({ libelle, montant }: { libelle: string; montant: MontantDetaille }) {
  return (
    <div className="row">
      <span>
        {libelle}
        <span className="sous">{montant.detail}</span>
      </span>
      <span className="n">
        {montant.montant} {T.GNF}
      </span>
    </div>
  );
}
