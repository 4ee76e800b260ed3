// The entry panel "Enregistrer un chèque": the kind, the client and what it pays, the amount with the
// ceiling's warning or what is proposed, the day, the cheque's or transfer's details, the save by Ctrl+Enter
// or the button, and the green confirmation or the failure.
import type { FormEvent } from 'react';
import { Note } from '../../design';
import { SelectRecherche } from '../../design/choix/SelectRecherche';
import { entierDepuisTexte, GENRES_REGLEMENT, LIBELLE_GENRE_REGLEMENT, plafondDepasse } from '../../domaine';
import { RaisonDuRefus, type SaisieRefusee } from '../../socle/envois';
import { Champ, Touches, useFormulaireAuClavier } from '../../socle/formulaires';
import * as T from './textes';
import type { ChampDuReglement, useSaisieReglement } from './useSaisieReglement';

export type SaisieReglement = ReturnType<typeof useSaisieReglement>;

interface ProprietesSaisie {
  saisie: SaisieReglement;
  /** The refused settlement this panel corrects when the refusal names none of its fields: its reason shows under them. */
  refusee: SaisieRefusee | null;
  /** After a save: the paid invoice, or null. */
  surEnregistre: (factureId: string | null) => Promise<void> | void;
}

export function SaisieDuReglement({ saisie, refusee, surEnregistre }: ProprietesSaisie) {
  const formulaire = useFormulaireAuClavier({ curseur: false });
  const { valeurs, changer, erreurs, client, clients, cibles, cible, montant } = saisie;
  const erreur = (champ: ChampDuReglement) => erreurs[champ];
  const enregistrer = (evenement: FormEvent) => {
    evenement.preventDefault();
    void saisie.sauver(surEnregistre);
  };
  const vente = entierDepuisTexte(montant) ?? 0;
  const avertissement =
    valeurs.genre === 'credit' && client ? plafondDepasse(client.plafond, client.enCredit, vente) : null;
  const aideDuMontant = avertissement ?? (cible ? (cible.reste === null ? T.LE_CHEQUE_PAIE : T.PROPOSE) : undefined);
  return (
    <form
      ref={formulaire}
      id="eq"
      className="card saisie-du-reglement"
      onSubmit={enregistrer}
      noValidate
      aria-label={T.ENREGISTRER_UN_CHEQUE}
    >
      <h2>{T.ENREGISTRER_UN_CHEQUE}</h2>
      <p className="sous">{T.OU_UN_VIREMENT}</p>
      {saisie.annonce && (
        <div role={saisie.annonce.ton === 'ok' ? 'status' : 'alert'}>
          <Note ton={saisie.annonce.ton} icone={saisie.annonce.ton === 'ok' ? 'coche' : 'alerte'}>
            {saisie.annonce.texte}
          </Note>
        </div>
      )}
      <div className="seg" role="group" aria-label={T.GENRE}>
        {GENRES_REGLEMENT.map((genre) => (
          <button key={genre} type="button" aria-pressed={valeurs.genre === genre} onClick={() => changer('genre', genre)}>
            {LIBELLE_GENRE_REGLEMENT[genre]}
          </button>
        ))}
      </div>
      <Champ id="reglement-client" libelle={T.CLIENT} erreur={erreur('client')} aide={client?.du ?? undefined}>
        <SelectRecherche
          id="reglement-client"
          options={clients.map((c) => ({ valeur: c.id, libelle: c.nom }))}
          valeur={client?.id ?? null}
          onChange={(id) => changer('clientId', id)}
          placeholder={clients.length === 0 ? T.AUCUNE_FACTURE_A_REGLER : T.CHOISIR_LE_CLIENT}
          vide={T.AUCUN_CLIENT}
          desactive={clients.length === 0}
          invalide={Boolean(erreur('client'))}
        />
      </Champ>
      <Champ id="reglement-cible" libelle={T.POUR_LA_FACTURE} erreur={erreur('cible')}>
        <select
          id="reglement-cible"
          className="fi"
          value={cible?.valeur ?? ''}
          disabled={!client}
          onChange={(e) => changer('cible', e.target.value)}
        >
          {cibles.map((c) => (
            <option key={c.valeur} value={c.valeur}>
              {c.libelle}
            </option>
          ))}
        </select>
      </Champ>
      <Champ id="reglement-montant" libelle={T.MONTANT} erreur={erreur('montant')} aide={aideDuMontant}>
        <div className="u">
          <input
            id="reglement-montant"
            className={erreur('montant') ? 'fi num err' : 'fi num'}
            inputMode="numeric"
            value={montant}
            onChange={(e) => changer('montant', e.target.value)}
            aria-invalid={erreur('montant') ? true : undefined}
          />
          <span>GNF</span>
        </div>
      </Champ>
      <div className="champs-cote-a-cote">
        <Champ id="reglement-date" libelle={T.DATE} erreur={erreur('date')}>
          <input id="reglement-date" className="fi" data-date value={valeurs.date} onChange={(e) => changer('date', e.target.value)} />
        </Champ>
        {valeurs.genre === 'cheque' && (
          <Champ id="reglement-numero" libelle={T.N_DE_CHEQUE} erreur={erreur('numero')}>
            <input
              id="reglement-numero"
              className="fi"
              placeholder={T.NUMERO}
              value={valeurs.numero}
              onChange={(e) => changer('numero', e.target.value)}
            />
          </Champ>
        )}
        {valeurs.genre === 'credit' && (
          <Champ id="reglement-echeance" libelle={T.ECHEANCE} erreur={erreur('echeance')}>
            <input
              id="reglement-echeance"
              className="fi"
              data-date
              placeholder={T.JJ_MM_AAAA}
              value={valeurs.echeance}
              onChange={(e) => changer('echeance', e.target.value)}
            />
          </Champ>
        )}
      </div>
      {(valeurs.genre === 'cheque' || valeurs.genre === 'virement') && (
        <Champ id="reglement-banque" libelle={T.BANQUE} erreur={erreur('banque')}>
          <input
            id="reglement-banque"
            className="fi"
            placeholder={valeurs.genre === 'cheque' ? T.BANQUE_DU_CHEQUE : T.BANQUE_DU_VIREMENT}
            value={valeurs.banque}
            onChange={(e) => changer('banque', e.target.value)}
          />
        </Champ>
      )}
      {valeurs.genre === 'cheque' && (
        <div className="cases-du-cheque">
          <label className="chk cible">
            <input type="checkbox" checked={valeurs.certifie} onChange={(e) => changer('certifie', e.target.checked)} />
            {T.CHEQUE_CERTIFIE}
          </label>
          <label className="chk cible">
            <input type="checkbox" checked={valeurs.dejaEncaisse} onChange={(e) => changer('dejaEncaisse', e.target.checked)} />
            {T.DEJA_ENCAISSE}
          </label>
        </div>
      )}
      {refusee && <RaisonDuRefus saisie={refusee} />}
      {saisie.generale && (
        <div className="help er" role="alert">
          {saisie.generale}
        </div>
      )}
      <div className="barre-de-la-saisie">
        <Touches echap={false} />
        <button type="submit" className="btn p" disabled={!client || saisie.enCours}>
          {T.BOUTONS[valeurs.genre]}
        </button>
      </div>
      <p className="sous">{T.AIDE}</p>
    </form>
  );
}
