// A carrier's paper invoice typed in: the carrier (most invoices first), its number, two dates and the amount
// it announces, and the delivery notes it covers, with beside them the invoice as the company computes it and
// how the announced amount compares. The worker lists the chosen carrier's notes with why one cannot be
// ticked; a loaded note can be noted delivered with its return slip on the spot, then ticked.
import { type FormEvent, useMemo, useState } from 'react';
import { useNavigate } from 'react-router';
import { Note } from '../../design';
import { SelectRecherche } from '../../design/choix/SelectRecherche';
import { Lien } from '../../design/Lien';
import {
  type BonDeLaSaisie,
  DATE_ILLISIBLE,
  entierDepuisTexte,
  factureEnregistree,
  formaterDate,
  type SaisieDeFactureTransport,
  totauxDeLaFacture,
} from '../../domaine';
import { useLectureSuivie } from '../../donnees/lectures';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { avecConfirmation, dateDepuisTexte, messageDeLEchec, useEnregistrement, useFormulaireAuClavier } from '../../socle/formulaires';
import { BarreDuFormulaire, EnTeteDuFormulaire } from '../../socle/formulaires/cadre';
import { Champ, ligneDuChamp } from '../../socle/formulaires/champs';
import { aujourdhui } from '../../socle/horloge';
import { M } from '../adresses';
import { useAbonne } from '../lectures/reglages';
import { useActionsFacturesTransport } from './gestes';
import { lectureDeLaSaisieDeFacture } from './lectures';
import { TotauxDeLaFacture } from './TotauxDeLaFacture';
import './facturesTransport.css';

const FACTURES = 'Factures des transporteurs';
const NOUVELLE_FACTURE = 'Nouvelle facture';
const SANS_TRANSPORTEUR = "Une facture vient d'un transporteur : enregistrez d'abord celui qui vous l'a remise.";
const NOUVEAU_TRANSPORTEUR = 'Nouveau transporteur';
const COCHEZ_ET_COMPAREZ = "Cochez les bons de livraison qu'elle couvre : le montant se recalcule seul, puis vous le comparez au sien.";
const LA_FACTURE = 'La facture';
const TRANSPORTEUR = 'Transporteur';
const CHOISIR_LE_TRANSPORTEUR = 'Choisir le transporteur';
const AUCUN_TRANSPORTEUR = 'Aucun transporteur ne correspond.';
const NUMERO = 'N° de sa facture';
const INDICE_NUMERO = 'Numéro';
const DATEE_DU = 'Datée du';
const RECUE_LE = 'Reçue le';
const MONTANT_ANNONCE = "Montant qu'il annonce";
const INDICE_MONTANT = '0 GNF';
const LES_BONS = "Les bons de livraison qu'elle couvre";
const OUVRIR_LE_BON = 'Ouvrir le bon de livraison';
const LIVRE_ET_RETOUR = "Livré et bon de retour reçu aujourd'hui";
const MANQUANT = 'Manquant';
const CONFIRMER = 'Confirmer';
const ECRIVEZ_LE_MANQUANT = 'Écrivez le manquant constaté à la station, en litres, même nul.';
const PAS_COCHE = "Le bon de livraison n'a pas pu être coché sur cet appareil.";
const SEUL_UN_BON_LIVRE =
  "Seul un bon de livraison livré et signé peut être facturé. Un bon de livraison sans bon de retour attend son retour pour être payé.";
const MONTANT_CALCULE = 'Montant calculé';
const AUCUN_A_FACTURER = "Aucun bon de livraison de ce transporteur n'attend de facture aujourd'hui.";
const COCHEZ = "Cochez les bons de livraison qu'elle couvre.";
const ENREGISTRER = 'Enregistrer la facture';
const PAS_ENREGISTREE = "La facture n'a pas pu être enregistrée sur cet appareil. Réessayez.";

/** The columns a refusal may name that have a place on the form. */
type Colonne = 'numero' | 'datee_du' | 'recue_le' | 'montant_annonce' | 'bon_livraison_id';
const COLONNES: readonly string[] = ['numero', 'datee_du', 'recue_le', 'montant_annonce', 'bon_livraison_id'];

export function FormulaireFacture() {
  const [choisi, poserChoisi] = useState<string | null>(null);
  const { valeur: saisie } = useLectureSuivie(lectureDeLaSaisieDeFacture(useAbonne(), choisi));
  if (!saisie) return <section aria-busy="true" aria-label={NOUVELLE_FACTURE} />;
  if (!saisie.transporteur) return <SansTransporteur />;
  return <Saisie saisie={saisie} choisir={poserChoisi} />;
}

function EnTete() {
  return <EnTeteDuFormulaire fil={[{ libelle: FACTURES, vers: M.facturesTransport }, { libelle: NOUVELLE_FACTURE }]} titre={NOUVELLE_FACTURE} introduction={COCHEZ_ET_COMPAREZ} />;
}

function SansTransporteur() {
  return (
    <div className="formulaire-facture">
      <EnTeteDuFormulaire fil={[{ libelle: FACTURES, vers: M.facturesTransport }, { libelle: NOUVELLE_FACTURE }]} titre={NOUVELLE_FACTURE} introduction={SANS_TRANSPORTEUR} />
      <p>
        <Lien vers={M.transporteurNouveau} className="btn p">
          {NOUVEAU_TRANSPORTEUR}
        </Lien>
      </p>
    </div>
  );
}

function Saisie({ saisie, choisir }: { saisie: SaisieDeFactureTransport; choisir(id: string): void }) {
  const naviguer = useNavigate();
  const { saisirFacture } = useActionsFacturesTransport();
  const { enCours, enregistrer } = useEnregistrement();
  const transporteur = saisie.transporteur!;
  const [numero, poserNumero] = useState('');
  const [dateeDu, poserDateeDu] = useState(() => formaterDate(aujourdhui()));
  const [recueLe, poserRecueLe] = useState(() => formaterDate(aujourdhui()));
  const [annonce, poserAnnonce] = useState('');
  const [coches, poserCoches] = useState<ReadonlySet<string>>(new Set());
  const [erreur, poserErreur] = useState<{ colonne: Colonne | null; message: string } | null>(null);
  const formulaire = useFormulaireAuClavier({ quitter: () => naviguer(M.facturesTransport) });

  const cochees = useMemo(() => saisie.bons.filter((b) => b.facturable && coches.has(b.id)), [saisie.bons, coches]);
  const montantAnnonce = entierDepuisTexte(annonce);
  const totaux = useMemo(
    () =>
      cochees.length === 0
        ? null
        : totauxDeLaFacture(cochees, transporteur.cle_tva, montantAnnonce ? montantAnnonce : null, 'a_controler'),
    [cochees, transporteur.cle_tva, montantAnnonce],
  );
  const cocher = (id: string, oui: boolean) =>
    poserCoches((avant) => {
      const apres = new Set(avant);
      if (oui) apres.add(id);
      else apres.delete(id);
      return apres;
    });
  const erreurSous = (colonne: Colonne) => (erreur?.colonne === colonne ? erreur.message : null);

  const enregistrerLaFacture = (evenement: FormEvent) => {
    evenement.preventDefault();
    if (cochees.length === 0) return;
    void enregistrer(async () => {
      const datee = dateDepuisTexte(dateeDu);
      if (!datee) return poserErreur({ colonne: 'datee_du', message: DATE_ILLISIBLE });
      const recue = dateDepuisTexte(recueLe);
      if (!recue) return poserErreur({ colonne: 'recue_le', message: DATE_ILLISIBLE });
      poserErreur(null);
      const numeroRogne = numero.trim();
      try {
        const id = await saisirFacture({
          transporteur_id: transporteur.id,
          numero: numeroRogne,
          datee_du: datee,
          recue_le: recue,
          montant_annonce: montantAnnonce ?? 0,
          cle_tva: transporteur.cle_tva,
          bons: cochees.map((b) => ({ id: b.id, litres: b.quantite_litres })),
        });
        naviguer(M.factureTransport(id), {
          state: avecConfirmation({ phrase: factureEnregistree(numeroRogne, cochees, transporteur.cle_tva) }),
        });
      } catch (echec) {
        if (!(echec instanceof EcritureRefusee)) return poserErreur({ colonne: null, message: PAS_ENREGISTREE });
        const colonne = echec.refus.champ;
        poserErreur({ colonne: colonne && COLONNES.includes(colonne) ? (colonne as Colonne) : null, message: echec.raison });
      }
    });
  };

  return (
    <form ref={formulaire} className="formulaire-facture" onSubmit={enregistrerLaFacture} noValidate>
      <EnTete />
      <div className="facture-en-deux">
        <section className="card facture-champs">
          <div className="sh">
            <h2>{LA_FACTURE}</h2>
          </div>
          <div className="facture-grille">
            <Champ id="facture-transporteur" libelle={TRANSPORTEUR}>
              <SelectRecherche
                id="facture-transporteur"
                options={saisie.transporteurs}
                valeur={transporteur.id}
                onChange={(id) => {
                  if (id === transporteur.id) return;
                  choisir(id);
                  poserCoches(new Set());
                  poserErreur(null);
                }}
                placeholder={CHOISIR_LE_TRANSPORTEUR}
                vide={AUCUN_TRANSPORTEUR}
              />
            </Champ>
            <Champ id="facture-numero" libelle={NUMERO} erreur={erreurSous('numero')}>
              <input id="facture-numero" className="fi" placeholder={INDICE_NUMERO} value={numero} aria-invalid={erreurSous('numero') ? true : undefined} onChange={(e) => poserNumero(e.target.value)} />
            </Champ>
            <Champ id="facture-datee" libelle={DATEE_DU} erreur={erreurSous('datee_du')}>
              <input id="facture-datee" className="fi" data-date value={dateeDu} aria-invalid={erreurSous('datee_du') ? true : undefined} onChange={(e) => poserDateeDu(e.target.value)} />
            </Champ>
            <Champ id="facture-recue" libelle={RECUE_LE} erreur={erreurSous('recue_le')}>
              <input id="facture-recue" className="fi" data-date value={recueLe} aria-invalid={erreurSous('recue_le') ? true : undefined} onChange={(e) => poserRecueLe(e.target.value)} />
            </Champ>
            <Champ id="facture-montant" libelle={MONTANT_ANNONCE} erreur={erreurSous('montant_annonce')}>
              <input
                id="facture-montant"
                className="fi num"
                inputMode="numeric"
                placeholder={INDICE_MONTANT}
                value={annonce}
                aria-invalid={erreurSous('montant_annonce') ? true : undefined}
                onChange={(e) => poserAnnonce(e.target.value)}
              />
            </Champ>
          </div>
          <fieldset className="facture-bons" aria-describedby={erreurSous('bon_livraison_id') ? ligneDuChamp('facture-bons') : undefined}>
            <legend>{LES_BONS}</legend>
            {saisie.bons.map((bon) => (
              <BonDeLaFacture key={bon.id} bon={bon} coche={coches.has(bon.id)} cocher={(oui) => cocher(bon.id, oui)} />
            ))}
            <p className="help">{SEUL_UN_BON_LIVRE}</p>
            {erreurSous('bon_livraison_id') && (
              <div className="help er" role="alert" id={ligneDuChamp('facture-bons')}>
                {erreurSous('bon_livraison_id')}
              </div>
            )}
          </fieldset>
        </section>
        <aside className="card facture-panneau" aria-label={MONTANT_CALCULE}>
          {totaux ? (
            <TotauxDeLaFacture titre={MONTANT_CALCULE} totaux={totaux} />
          ) : (
            <>
              <h2>{MONTANT_CALCULE}</h2>
              <Note>{saisie.aucunFacturable ? AUCUN_A_FACTURER : COCHEZ}</Note>
            </>
          )}
          <BarreDuFormulaire
            erreur={erreur && erreur.colonne === null ? erreur.message : null}
            annuler={() => naviguer(M.facturesTransport)}
            enregistrer={ENREGISTRER}
            enCours={enCours || cochees.length === 0}
          />
        </aside>
      </div>
    </form>
  );
}

/** One note of the carrier: its tick box, why it cannot be ticked, and the quick delivery gesture on a loaded one. */
function BonDeLaFacture({ bon, coche, cocher }: { bon: BonDeLaSaisie; coche: boolean; cocher(oui: boolean): void }) {
  const { livreEtRetourRecus } = useActionsFacturesTransport();
  const { enCours, enregistrer } = useEnregistrement();
  const [manquant, poserManquant] = useState<string | null>(null);
  const [erreur, poserErreur] = useState<string | null>(null);
  const id = `facture-bon-${bon.id}`;

  const livrer = (texte: string | null) =>
    void enregistrer(async () => {
      const litres = texte === null ? 0 : entierDepuisTexte(texte);
      if (litres === null) return poserErreur(ECRIVEZ_LE_MANQUANT);
      poserErreur(null);
      try {
        await livreEtRetourRecus(bon.id, { manquant: litres, dejaSaisie: bon.arriveeSaisie });
        poserManquant(null);
        cocher(true);
      } catch (echec) {
        poserErreur(messageDeLEchec(echec, PAS_COCHE));
      }
    });

  return (
    <div className="facture-bon">
      <label className="cible">
        <input type="checkbox" id={id} checked={coche && bon.facturable} disabled={!bon.facturable} onChange={(e) => cocher(e.target.checked)} />
        <span>{bon.libelle}</span>
      </label>
      {(bon.sous || bon.pasLivre) && (
        <div className="facture-bon-sous">
          {bon.sous && <span className="sous">{bon.sous}</span>}
          {bon.pasLivre && <Lien vers={M.bon(bon.id)}>{OUVRIR_LE_BON}</Lien>}
          {bon.charge &&
            (manquant === null ? (
              <button type="button" className="btn sm" disabled={enCours} onClick={() => (bon.arriveeSaisie ? livrer(null) : poserManquant('0'))}>
                {LIVRE_ET_RETOUR}
              </button>
            ) : (
              <span className="facture-manquant">
                <label htmlFor={`${id}-manquant`}>{MANQUANT}</label>
                <input id={`${id}-manquant`} className="fi num" inputMode="numeric" value={manquant} onChange={(e) => poserManquant(e.target.value)} />
                <button type="button" className="btn sm p" disabled={enCours} onClick={() => livrer(manquant)}>
                  {CONFIRMER}
                </button>
              </span>
            ))}
        </div>
      )}
      {erreur && (
        <div className="help er" role="alert">
          {erreur}
        </div>
      )}
    </div>
  );
}
