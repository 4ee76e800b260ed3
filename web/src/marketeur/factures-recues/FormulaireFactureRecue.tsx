// The form "Nouvelle facture": issuer (SONAP and SGP proposed), number, date, object, amount with SONAP's
// expected amount when a supply file is chosen, the delay written on the paper (none chosen at first) and the
// due date it gives, the supply file, the reminder's bell; saved by the button or Ctrl+Enter.
import type { FormEvent } from 'react';
import { Icone, Note } from '../../design';
import { ChampSuggestions } from '../../design/choix/ChampSuggestions';
import { Lien } from '../../design/Lien';
import {
  echeanceCalculee,
  ecartAvecLeCalcul,
  EMETTEURS_PROPOSES,
  emetteurNormal,
  entierDepuisTexte,
  formaterDate,
  formaterEntier,
} from '../../domaine';
import { useLecture } from '../../donnees/lectures';
import { dateDepuisTexte, Touches, useFormulaireAuClavier } from '../../socle/formulaires';
import { Champ, Choix } from '../../socle/formulaires/champs';
import { aujourdhui } from '../../socle/horloge';
import { M } from '../adresses';
import { useAbonne } from '../lectures/reglages';
import { lectureDesDossiersDeLaFacture } from './lectures';
import * as T from './textes';
import type { ChoixDuDelai, useSaisieFacture } from './useSaisieFacture';

const SONAP = 'SONAP';
const DELAIS: readonly Exclude<ChoixDuDelai, ''>[] = ['60', '30', 'autre'];

interface ProprietesFormulaire {
  saisie: ReturnType<typeof useSaisieFacture>;
  rappelJours: number;
  /** After a save: the new invoice's id. */
  surEnregistree: (id: string) => Promise<void> | void;
}

export function FormulaireFactureRecue({ saisie, rappelJours, surEnregistree }: ProprietesFormulaire) {
  const formulaire = useFormulaireAuClavier({ curseur: false });
  const dossiers = useLecture(lectureDesDossiersDeLaFacture(useAbonne(), aujourdhui())).valeur ?? [];
  const { valeurs, changer, erreurs } = saisie;
  const enregistrer = (evenement: FormEvent) => {
    evenement.preventDefault();
    void saisie.sauver(surEnregistree);
  };
  const jour = dateDepuisTexte(valeurs.date);
  const delai = valeurs.delai === 'autre' ? entierDepuisTexte(valeurs.autreDelai) : valeurs.delai === '' ? null : Number(valeurs.delai);
  const echeance = echeanceCalculee(jour, delai);
  const attendu = emetteurNormal(valeurs.emetteur) === SONAP ? (dossiers.find((d) => d.valeur === valeurs.dossierId)?.attendu ?? null) : null;
  const montantTape = entierDepuisTexte(valeurs.montant);
  const aideDuMontant =
    attendu === null
      ? undefined
      : T.ATTENDU.replace('{montant}', formaterEntier(attendu)) +
        (montantTape !== null && montantTape > 0 ? T.POINT_MEDIAN + ecartAvecLeCalcul(montantTape, attendu) : '');
  return (
    <form ref={formulaire} className="card formulaire-facture-recue" onSubmit={enregistrer} noValidate aria-label={T.NOUVELLE_FACTURE}>
      <div>
        <h2>{T.NOUVELLE_FACTURE}</h2>
        <p className="sous">{T.L_ECHEANCE_SE_CALCULE}</p>
      </div>
      {saisie.confirmation && (
        <div role="status">
          <Note ton="ok" icone="coche">
            {saisie.confirmation.texte}
          </Note>
        </div>
      )}
      <Champ id="facture-emetteur" libelle={T.EMETTEUR} erreur={erreurs.emetteur}>
        <ChampSuggestions
          id="facture-emetteur"
          valeur={valeurs.emetteur}
          onChange={(texte) => changer('emetteur', texte)}
          suggestions={EMETTEURS_PROPOSES.map((e) => ({ valeur: e, libelle: e }))}
          placeholder={T.EMETTEUR_EXEMPLE}
          invalide={Boolean(erreurs.emetteur)}
        />
      </Champ>
      <div className="deux-champs">
        <Champ id="facture-numero" libelle={T.N_DE_FACTURE} erreur={erreurs.numero}>
          <input
            id="facture-numero"
            className="fi"
            placeholder={T.NUMERO}
            value={valeurs.numero}
            aria-invalid={erreurs.numero ? true : undefined}
            onChange={(e) => changer('numero', e.target.value)}
          />
        </Champ>
        <Champ id="facture-date" libelle={T.DATEE_DU} erreur={erreurs.datee_du}>
          <input
            id="facture-date"
            className="fi"
            data-date
            value={valeurs.date}
            aria-invalid={erreurs.datee_du ? true : undefined}
            onChange={(e) => changer('date', e.target.value)}
          />
        </Champ>
      </div>
      <Champ id="facture-objet" libelle={T.OBJET}>
        <input id="facture-objet" className="fi" placeholder={T.OBJET_EXEMPLE} value={valeurs.objet} onChange={(e) => changer('objet', e.target.value)} />
      </Champ>
      <Champ id="facture-montant" libelle={T.MONTANT} erreur={erreurs.montant} aide={aideDuMontant}>
        <div className="u">
          <input
            id="facture-montant"
            className={erreurs.montant ? 'fi num err' : 'fi num'}
            inputMode="numeric"
            placeholder="0"
            value={valeurs.montant}
            aria-invalid={erreurs.montant ? true : undefined}
            onChange={(e) => changer('montant', e.target.value)}
          />
          <span>GNF</span>
        </div>
      </Champ>
      <Choix<ChoixDuDelai>
        id="facture-delai"
        libelle={T.DELAI_DE_PAIEMENT}
        options={DELAIS.map((d) => ({ valeur: d, libelle: T.LIBELLES_DES_DELAIS[d] }))}
        valeur={valeurs.delai}
        surChange={(d) => changer('delai', d)}
        aide={T.CELUI_DE_LA_FACTURE}
        erreur={valeurs.delai === 'autre' ? null : erreurs.delai_jours}
      />
      {valeurs.delai === 'autre' && (
        <Champ id="facture-jours" libelle={T.NOMBRE_DE_JOURS} erreur={erreurs.delai_jours}>
          <input
            id="facture-jours"
            className="fi num"
            inputMode="numeric"
            aria-label={T.DELAI_EN_JOURS}
            value={valeurs.autreDelai}
            aria-invalid={erreurs.delai_jours ? true : undefined}
            onChange={(e) => changer('autreDelai', e.target.value)}
          />
        </Champ>
      )}
      <div className="f">
        <span className="lbl-champ">{T.ECHEANCE_CALCULEE}</span>
        <div className="echeance-calculee">
          {echeance ? (
            <>
              <strong className="mono">{formaterDate(echeance.echeance)}</strong> <span className="sous">{echeance.formule}</span>
            </>
          ) : (
            '—'
          )}
        </div>
      </div>
      <Champ id="facture-dossier" libelle={T.DOSSIER_DE_RECEPTION} aide={T.FACULTATIF}>
        <select id="facture-dossier" className="fi" value={valeurs.dossierId} onChange={(e) => changer('dossierId', e.target.value)}>
          <option value="">{T.AUCUN}</option>
          {dossiers.map((d) => (
            <option key={d.valeur} value={d.valeur}>
              {d.libelle}
            </option>
          ))}
        </select>
      </Champ>
      <p className="rappel-de-l-echeance">
        <Icone nom="cloche" />
        <span>
          {T.UN_RAPPEL.replace('{rappel}', String(rappelJours))} <Lien vers={M.reglages}>{T.REGLER_LE_RAPPEL}</Lien>
        </span>
      </p>
      {saisie.generale && (
        <div className="help er" role="alert">
          {saisie.generale}
        </div>
      )}
      <div className="barre-du-formulaire-facture">
        <Touches echap={false} />
        <button type="submit" className="btn p" disabled={saisie.enCours}>
          {T.ENREGISTRER_LA_FACTURE}
        </button>
      </div>
    </form>
  );
}
