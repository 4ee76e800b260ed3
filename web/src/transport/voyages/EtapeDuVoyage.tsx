// The sections of the trip's step to do, each typed in place: the loading at the depot, the road expenses
// not handed, the unloading at the station, the manager's signature to confirm and the return slip. Each
// checks what is typed, then writes through the trip gestures; the card runs one gesture at a time.
import type { FormEvent, ReactNode } from 'react';
import { Note, Pastille, Phrase } from '../../design';
import {
  type AvancementDuVoyage,
  DATE_ILLISIBLE,
  entierDepuisTexte,
  formaterEntier,
  formaterJourMois,
  formaterLitres,
  formaterParLitre,
  montantFrancs,
  type SaisieChargement,
  type SaisieDepotage,
  type VoyageVu,
} from '../../domaine';
import { dateDepuisTexte, useFormulaireAuClavier } from '../../socle/formulaires';
import { Champ } from '../../socle/formulaires/champs';
import { Texte } from './ChampsDuVoyage';
import {
  A_CALCULER,
  AU_DEPART_POUR,
  AVEC_LE_BON_SIGNE,
  BON_SIGNE_PAR_LE_GERANT,
  BONS_CARBURANT_REMIS,
  CARBURANT_EN_ARGENT,
  CHARGE_AU_DEPOT,
  CHARGE_LE,
  CHARGE_MOINS_DEPOTE,
  CITERNE_DEPASSEE,
  CONTRE_PLEIN_DU_CHAUFFEUR,
  CONTRE_PLEIN_ILLISIBLE,
  DEPOTE_LE,
  FORFAIT_DE,
  FRAIS_DE_ROUTE_REMIS,
  FRAIS_PAS_REMIS,
  FRAIS_REMIS_LE,
  JAUGE_LE,
  JJ_MM_AAAA,
  KILOMETRAGE_AU_COMPTEUR,
  KILOMETRAGE_AU_RETOUR,
  KILOMETRAGE_ILLISIBLE,
  LE_BON_DE_RETOUR,
  LE_BON_SIGNE,
  LES_FRAIS_DE_ROUTE,
  MANQUANT,
  NOTER_LE_BON_DE_RETOUR,
  NOTER_LE_BON_SIGNE,
  NOTER_LE_CHARGEMENT,
  NOTER_LE_CHARGEMENT_AU_DEPOT,
  NOTER_LE_DEPOTAGE,
  NOTER_LE_DEPOTAGE_A,
  NOTER_LES_FRAIS_REMIS,
  PART_AVEC_LE_BON,
  QUANTITE_DEPOTEE,
  QUANTITE_DEPOTEE_ILLISIBLE,
  QUANTITE_JAUGEE,
  QUANTITE_JAUGEE_ILLISIBLE,
  RECU_AU_DEPOT,
  RECU_PAR,
  REGLE_SUR_PLACE,
  REMETTEZ_LE,
  REMIS_LE,
  SIGNATURE_A_CONFIRMER,
  VALEUR_DU_CARBURANT,
  ZERO_KM,
} from './textesDeLaFicheVoyage';
import type { ErreursDeLaFiche, GestesDeLaFiche } from './useGestesDeLaFiche';
import type { SaisiesDeLaFiche } from './useSaisiesDeLaFiche';

/** The ids of the sections the header's gesture brings into view. */
export const SECTION_CHARGEMENT = 'voyage-chargement';
export const SECTION_DEPOTAGE = 'voyage-depotage';
export const SECTION_RETOUR = 'voyage-retour';

const litres = (modele: string, n: number): string => modele.replace('{litres} L', formaterLitres(n));

/** A kilometre count as typed: null when empty, NaN when unreadable. */
function kilometres(texte: string): number | null {
  if (texte.trim() === '') return null;
  const km = entierDepuisTexte(texte);
  return km === null || km < 0 ? Number.NaN : km;
}

function Section({ id, titre, phrase, children }: { id?: string; titre: string; phrase: ReactNode; children: ReactNode }) {
  return (
    <section className="card etape-du-voyage" id={id} aria-labelledby={id && `${id}-titre`}>
      <div className="sh">
        <div>
          <h2 id={id && `${id}-titre`}>{titre}</h2>
          <p>{phrase}</p>
        </div>
      </div>
      {children}
    </section>
  );
}

function Coche({ libelle, coche, changer, aide }: { libelle: string; coche: boolean; changer: (oui: boolean) => void; aide?: ReactNode }) {
  return (
    <div className="f">
      <label className="chk">
        <input type="checkbox" checked={coche} onChange={(e) => changer(e.target.checked)} />
        {libelle}
      </label>
      {aide && <div className="help">{aide}</div>}
    </div>
  );
}

function Bouton({ libelle, gestes }: { libelle: string; gestes: GestesDeLaFiche }) {
  return (
    <button type="submit" className="btn p" disabled={gestes.enCours}>
      {libelle}
    </button>
  );
}

export interface ProprietesEtape {
  voyage: VoyageVu;
  saisies: SaisiesDeLaFiche;
  gestes: GestesDeLaFiche;
  /** The name of the trip's depot. */
  depot: string;
  /** The destination's name, else the station's locality. */
  destination: string;
}

/** The loading at the depot, with the allowance handed to the driver. */
export function Chargement({ voyage, saisies, gestes, depot, destination, ecrire }: ProprietesEtape & {
  ecrire: (saisie: SaisieChargement) => Promise<void>;
}) {
  const formulaire = useFormulaireAuClavier({ curseur: false });
  const { valeurs, changer } = saisies;
  const auForfait = voyage.frais_au !== 'frais_reels';
  const charge = entierDepuisTexte(valeurs.chargeLitres);
  const capacite = voyage.camion?.capacite_litres ?? null;
  const depasse =
    charge !== null && capacite !== null && capacite > 0 && charge > capacite
      ? litres(CITERNE_DEPASSEE, charge)
          .replace('{immatriculation}', voyage.camion?.immatriculation ?? '')
          .replace('{capacité} L', formaterLitres(capacite))
      : undefined;
  const premiereEtape = voyage.etapes[0]?.libelle.toLocaleLowerCase('fr') ?? '';
  const soumettre = (evenement: FormEvent) => {
    evenement.preventDefault();
    const controles: ErreursDeLaFiche = {};
    const jour = dateDepuisTexte(valeurs.chargeLe);
    const km = kilometres(saisies.kmDepart);
    const fraisLe = dateDepuisTexte(valeurs.fraisRemisLe);
    if (charge === null || charge <= 0) controles.charge_litres = QUANTITE_JAUGEE_ILLISIBLE;
    else if (jour === null) controles.charge_le = DATE_ILLISIBLE;
    else if (Number.isNaN(km)) controles.km_depart = KILOMETRAGE_ILLISIBLE;
    else if (auForfait && valeurs.fraisRemis && fraisLe === null) controles.frais_route_remis_le = DATE_ILLISIBLE;
    void gestes.faire(controles, () =>
      ecrire({
        charge_litres: charge ?? 0,
        charge_le: jour ?? '',
        km_depart: km,
        bons_carburant_remis: auForfait && valeurs.bonsRemis,
        frais_route_remis_le: auForfait && valeurs.fraisRemis ? fraisLe : null,
        camion: voyage.camion ? { id: voyage.camion.id, kilometrage: voyage.camion.kilometrage } : null,
        circonstance: AU_DEPART_POUR.replace('{destination}', destination).trim(),
      }),
    );
  };
  return (
    <Section id={SECTION_CHARGEMENT} titre={NOTER_LE_CHARGEMENT_AU_DEPOT} phrase={RECU_AU_DEPOT.replace('{dépôt}', depot)}>
      <form ref={formulaire} onSubmit={soumettre} noValidate className="formulaire-de-l-etape">
        <div className="champs-en-colonnes">
          <Texte nom="charge_litres" libelle={QUANTITE_JAUGEE} valeur={valeurs.chargeLitres} erreur={gestes.erreurs.charge_litres}
            changer={(t) => changer({ chargeLitres: t })} aide={depasse && <span className="alerte">{depasse}</span>} />
          <Texte nom="charge_le" libelle={CHARGE_LE} valeur={valeurs.chargeLe} erreur={gestes.erreurs.charge_le} indice={JJ_MM_AAAA}
            date changer={(t) => changer({ chargeLe: t })} />
          <Texte nom="km_depart" libelle={KILOMETRAGE_AU_COMPTEUR} valeur={saisies.kmDepart} erreur={gestes.erreurs.km_depart}
            indice={ZERO_KM} changer={(t) => changer({ kmDepart: t })} />
        </div>
        {auForfait && (
          <div className="champs-en-colonnes">
            <Coche
              libelle={
                voyage.carburant_en === 'argent'
                  ? litres(CARBURANT_EN_ARGENT, voyage.forfait_litres)
                  : litres(BONS_CARBURANT_REMIS, voyage.forfait_litres).replace('{première étape en minuscule}', premiereEtape).trim()
              }
              coche={valeurs.bonsRemis}
              changer={(oui) => changer({ bonsRemis: oui })}
              aide={VALEUR_DU_CARBURANT.replace(
                '{montant}',
                formaterEntier(montantFrancs(voyage.forfait_litres, voyage.forfait_prix_litre)),
              ).replace('{prix}', formaterParLitre(voyage.forfait_prix_litre))}
            />
            <Coche
              libelle={FRAIS_DE_ROUTE_REMIS.replace('{frais}', formaterEntier(voyage.forfait_frais_route))}
              coche={valeurs.fraisRemis}
              changer={(oui) => changer({ fraisRemis: oui })}
              aide={FORFAIT_DE.replace('{destination}', destination)}
            />
            {valeurs.fraisRemis && (
              <Texte nom="frais_route_remis_le" libelle={FRAIS_REMIS_LE} valeur={valeurs.fraisRemisLe} indice={JJ_MM_AAAA} date
                erreur={gestes.erreurs.frais_route_remis_le} changer={(t) => changer({ fraisRemisLe: t })} />
            )}
          </div>
        )}
        <p className="help">{PART_AVEC_LE_BON.replace('{marketeur}', voyage.marketeur?.nom ?? '')}</p>
        <div className="gestes-de-l-etape">
          <Bouton libelle={NOTER_LE_CHARGEMENT} gestes={gestes} />
        </div>
      </form>
    </Section>
  );
}

/** The road expenses not handed yet. */
export function FraisDeRoute({ voyage, saisies, gestes, ecrire }: Pick<ProprietesEtape, 'voyage' | 'saisies' | 'gestes'> & {
  ecrire: (jour: string) => Promise<void>;
}) {
  const { valeurs, changer } = saisies;
  const soumettre = (evenement: FormEvent) => {
    evenement.preventDefault();
    const jour = dateDepuisTexte(valeurs.fraisRemisLe);
    void gestes.faire(jour === null ? { frais_route_remis_le: DATE_ILLISIBLE } : {}, () => ecrire(jour ?? ''));
  };
  return (
    <Section titre={LES_FRAIS_DE_ROUTE} phrase={FRAIS_PAS_REMIS.replace('{frais}', formaterEntier(voyage.forfait_frais_route))}>
      <form onSubmit={soumettre} noValidate className="formulaire-de-l-etape">
        <div className="champs-en-colonnes">
          <Texte nom="frais_route_remis_le" libelle={REMIS_LE} valeur={valeurs.fraisRemisLe} indice={JJ_MM_AAAA} date
            erreur={gestes.erreurs.frais_route_remis_le} changer={(t) => changer({ fraisRemisLe: t })} />
        </div>
        <div className="gestes-de-l-etape">
          <Bouton libelle={NOTER_LES_FRAIS_REMIS} gestes={gestes} />
        </div>
      </form>
    </Section>
  );
}

/** The unloading at the station, its shortage said live by the domain. */
export function Depotage({ voyage, saisies, gestes, lieu, depotage, ecrire }: Pick<ProprietesEtape, 'voyage' | 'saisies' | 'gestes'> & {
  lieu: string;
  depotage: AvancementDuVoyage['depotage'];
  ecrire: (saisie: SaisieDepotage) => Promise<void>;
}) {
  const formulaire = useFormulaireAuClavier({ curseur: false });
  const { valeurs, changer, manquant } = saisies;
  const soumettre = (evenement: FormEvent) => {
    evenement.preventDefault();
    const jour = dateDepuisTexte(valeurs.depoteLe);
    const contrePlein = valeurs.contrePlein === null || valeurs.contrePlein.trim() === '' ? manquant : entierDepuisTexte(valeurs.contrePlein);
    const controles: ErreursDeLaFiche = {};
    if (saisies.depote === null) controles.depote_litres = QUANTITE_DEPOTEE_ILLISIBLE;
    else if (jour === null) controles.depote_le = DATE_ILLISIBLE;
    else if (contrePlein === null) controles.contre_plein_litres = CONTRE_PLEIN_ILLISIBLE;
    void gestes.faire(controles, () =>
      ecrire({
        depote_litres: saisies.depote ?? 0,
        depote_le: jour ?? '',
        contre_plein_litres: contrePlein ?? 0,
        contre_plein_regle_sur_place: valeurs.regleSurPlace && (contrePlein ?? 0) > 0,
        bon_signe: valeurs.bonSigne,
      }),
    );
  };
  const charge = voyage.charge_litres ?? 0;
  return (
    <Section id={SECTION_DEPOTAGE} titre={NOTER_LE_DEPOTAGE_A.replace('{lieu}', lieu)} phrase={AVEC_LE_BON_SIGNE}>
      <form ref={formulaire} onSubmit={soumettre} noValidate className="formulaire-de-l-etape">
        <div className="champs-en-colonnes">
          <div className="f">
            <span className="libelle-lu">{CHARGE_AU_DEPOT}</span>
            <strong className="n">{formaterLitres(charge)}</strong>
            {voyage.charge_le && <div className="help">{JAUGE_LE.replace('{jj/mm}', formaterJourMois(voyage.charge_le))}</div>}
          </div>
          <Texte nom="depote_litres" libelle={QUANTITE_DEPOTEE} valeur={valeurs.depoteLitres} erreur={gestes.erreurs.depote_litres}
            changer={(t) => changer({ depoteLitres: t })} />
          <Champ id="voyage-manquant" libelle={MANQUANT} aide={depotage?.manquant ? CHARGE_MOINS_DEPOTE : undefined}>
            <output id="voyage-manquant" className="valeur-lue">
              {depotage?.manquant ? <Pastille ton={depotage.manquant.ton}>{depotage.manquant.texte}</Pastille> : A_CALCULER}
            </output>
          </Champ>
          <Texte nom="contre_plein_litres" libelle={CONTRE_PLEIN_DU_CHAUFFEUR} valeur={saisies.contrePlein}
            erreur={gestes.erreurs.contre_plein_litres} changer={(t) => changer({ contrePlein: t })} />
          <Texte nom="depote_le" libelle={DEPOTE_LE} valeur={valeurs.depoteLe} indice={JJ_MM_AAAA} date erreur={gestes.erreurs.depote_le}
            changer={(t) => changer({ depoteLe: t })} />
        </div>
        {depotage?.dePlus && (
          <Note ton="al" icone="attention">
            <Phrase de={depotage.dePlus} />
          </Note>
        )}
        {depotage && (
          <p className="help">
            <span>
              <Phrase de={depotage.contrePlein} />
            </span>
          </p>
        )}
        <div className="champs-en-colonnes">
          {manquant !== null && manquant > 0 && (
            <Coche libelle={REGLE_SUR_PLACE} coche={valeurs.regleSurPlace} changer={(oui) => changer({ regleSurPlace: oui })} />
          )}
          <Coche libelle={BON_SIGNE_PAR_LE_GERANT} coche={valeurs.bonSigne} changer={(oui) => changer({ bonSigne: oui })} />
        </div>
        <div className="gestes-de-l-etape">
          <Bouton libelle={NOTER_LE_DEPOTAGE} gestes={gestes} />
        </div>
      </form>
    </Section>
  );
}

/** The manager's signature, when the unloading was noted without it. */
export function Signature({ gestes, ecrire }: { gestes: GestesDeLaFiche; ecrire: () => Promise<void> }) {
  const soumettre = (evenement: FormEvent) => {
    evenement.preventDefault();
    void gestes.faire({}, ecrire);
  };
  return (
    <Section titre={LE_BON_SIGNE} phrase={SIGNATURE_A_CONFIRMER}>
      <form onSubmit={soumettre} className="formulaire-de-l-etape">
        <div className="gestes-de-l-etape">
          <Bouton libelle={NOTER_LE_BON_SIGNE} gestes={gestes} />
        </div>
      </form>
    </Section>
  );
}

/** The return slip handed to the marketer; the header's gesture runs the same `noter`. */
export function Retour({ voyage, saisies, gestes, noter }: Pick<ProprietesEtape, 'voyage' | 'saisies' | 'gestes'> & { noter: () => void }) {
  const { valeurs, changer } = saisies;
  const soumettre = (evenement: FormEvent) => {
    evenement.preventDefault();
    noter();
  };
  return (
    <Section id={SECTION_RETOUR} titre={LE_BON_DE_RETOUR} phrase={REMETTEZ_LE.replace('{marketeur}', voyage.marketeur?.nom ?? '')}>
      <form onSubmit={soumettre} noValidate className="formulaire-de-l-etape">
        <div className="champs-en-colonnes">
          <Texte nom="retour_remis_le" libelle={REMIS_LE} valeur={valeurs.retourRemisLe} indice={JJ_MM_AAAA} date
            erreur={gestes.erreurs.retour_remis_le} changer={(t) => changer({ retourRemisLe: t })} />
          <Texte nom="retour_recu_par" libelle={RECU_PAR} valeur={valeurs.retourRecuPar} erreur={gestes.erreurs.retour_recu_par}
            changer={(t) => changer({ retourRecuPar: t })} />
          <Texte nom="km_retour" libelle={KILOMETRAGE_AU_RETOUR} valeur={valeurs.kmRetour} indice={ZERO_KM}
            erreur={gestes.erreurs.km_retour} changer={(t) => changer({ kmRetour: t })} />
        </div>
        <div className="gestes-de-l-etape">
          <Bouton libelle={NOTER_LE_BON_DE_RETOUR} gestes={gestes} />
        </div>
      </form>
    </Section>
  );
}

/** The return slip's checks, for the section's button and the header's gesture alike. */
export function controlesDuRetour(saisies: SaisiesDeLaFiche): { controles: ErreursDeLaFiche; jour: string | null; km: number | null } {
  const jour = dateDepuisTexte(saisies.valeurs.retourRemisLe);
  const km = kilometres(saisies.valeurs.kmRetour);
  const controles: ErreursDeLaFiche = {};
  if (jour === null) controles.retour_remis_le = DATE_ILLISIBLE;
  else if (Number.isNaN(km)) controles.km_retour = KILOMETRAGE_ILLISIBLE;
  return { controles, jour, km: Number.isNaN(km) ? null : km };
}
