// "Structure des prix {du mois}": the displayed month's amounts per product, the company's beside the
// national ones, the tonnes' conversion, and on the month in force the form that changes them.
import { type FormEvent, useState } from 'react';
import { Pastille } from '../../design';
import {
  changementDeStructure,
  datePublicationDuMois,
  deLeMois,
  duProduit,
  formaterDate,
  formaterEntier,
  formaterParLitre,
  LIBELLES_DES_MONTANTS,
  type MontantDeStructure,
  MONTANTS_DE_STRUCTURE,
  montantsModifies,
  moisDuJour,
  nomDuProduit,
  parLitreEnTexte,
  pluriel,
} from '../../domaine';
import { useFormulaireAuClavier } from '../../socle/formulaires';
import { type StructureModifiee, useActionsReferentiels } from './gestes';
import { type PageDesReferentiels, type ProduitDeLaStructure } from './lectures';
import { useEnvoi } from './envoi';
import { PiedDuFormulaire } from './PiedDuFormulaire';

const STRUCTURE_DES_PRIX = "Structure des prix {du mois}";
const PUBLIEE_LE = "Publiée le {jour} · en GNF par litre";
const EN_VIGUEUR_DEPUIS = "En vigueur depuis le {jour} · en GNF par litre";
const REGIME = "Régime : {régime}";
const RESEAU = "réseau";
const SEUL_REGIME = "seul régime pour l'instant";
const MONTANT_MODIFIE = "montant modifié chez vous";
const MONTANTS_MODIFIES = "montants modifiés chez vous";
const MODIFIER_LES_MONTANTS = "Modifier les montants";
const LIGNE_DE_LA_STRUCTURE = "Ligne de la structure";
const PEREQUATION_PAYEE = "payée par l'État, quelle que soit la destination";
const NATIONAL = "national : {montant}";
const VIDE = "—";
const CONVERSION_DES_TONNES = "Conversion des tonnes";
const TONNE = "1 t {du produit} = {litres} L";
const FORMULAIRE = "Modifier les montants de la structure des prix";
const LIBELLE_DU_CHAMP = "{montant}, {produit}, en francs par litre";
const ENREGISTRER = "Enregistrer les montants";
const REVENIR = "Revenir aux montants nationaux";

const parLitreOuVide = (centimes: number | null | undefined) => (centimes === null || centimes === undefined ? VIDE : formaterParLitre(centimes));

export function StructureDesPrix({ page, saisie }: { page: PageDesReferentiels; saisie: boolean }) {
  const [ouvert, poserOuvert] = useState(false);
  const { produits, affiche, enVigueur } = page;
  const noms = nomDuProduit(produits.map((p) => ({ produitId: p.id, nom: p.nom })));
  const duProduits = duProduit(produits.map((p) => ({ produitId: p.id, nom: p.nom })));
  const avecStructure = produits.filter((p) => p.structure);
  const modifies = montantsModifies(avecStructure.map((p) => p.structure!.surcharge)).reduce((n, montants) => n + montants.length, 0);
  const publication = datePublicationDuMois(page.structures, affiche);
  const regime = page.regime ? page.regime.nom.toLocaleLowerCase('fr') : RESEAU;
  const moisEnVigueur = affiche === enVigueur;

  return (
    <section className="card referentiels-section" aria-labelledby="structure-titre">
      <div className="sh">
        <div>
          <h2 id="structure-titre">{STRUCTURE_DES_PRIX.replace('{du mois}', `${deLeMois(moisDuJour(affiche))} ${affiche.slice(0, 4)}`)}</h2>
          <p>{(publication ? PUBLIEE_LE : EN_VIGUEUR_DEPUIS).replace('{jour}', formaterDate(publication ?? affiche))}</p>
        </div>
        <div className="referentiels-pastilles">
          <Pastille ton="at">{REGIME.replace('{régime}', regime)}</Pastille>
          <span className="referentiels-discret">{SEUL_REGIME}</span>
          {modifies > 0 && <Pastille ton="pe">{pluriel(modifies, MONTANT_MODIFIE, MONTANTS_MODIFIES)}</Pastille>}
          {moisEnVigueur && saisie && !ouvert && (
            <button type="button" className="btn sm" onClick={() => poserOuvert(true)}>
              {MODIFIER_LES_MONTANTS}
            </button>
          )}
        </div>
      </div>
      {ouvert && moisEnVigueur ? (
        <FormulaireStructure produits={produits} noms={noms} modifies={modifies > 0} fermer={() => poserOuvert(false)} />
      ) : (
        <div className="referentiels-defile" tabIndex={0} role="group" aria-labelledby="structure-titre">
          <table className="referentiels-structure">
            <thead>
              <tr>
                <th>{LIGNE_DE_LA_STRUCTURE}</th>
                {produits.map((p, i) => (
                  <th key={p.id} className="r">
                    {noms[i]}
                  </th>
                ))}
              </tr>
            </thead>
            <tbody>
              {MONTANTS_DE_STRUCTURE.map((montant) => (
                <tr key={montant}>
                  <td className="referentiels-libelle">
                    {LIBELLES_DES_MONTANTS[montant]}
                    {montant === 'perequation_transport' && <div className="sous">{PEREQUATION_PAYEE}</div>}
                  </td>
                  {produits.map((p) => (
                    <CelluleDuMontant key={p.id} produit={p} montant={montant} />
                  ))}
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
      <div className="referentiels-tonnes">
        <strong>{CONVERSION_DES_TONNES}</strong>
        {produits.map((p, i) => (
          <span key={p.id}>{TONNE.replace('{du produit}', duProduits[i]!).replace('{litres}', formaterEntier(p.litresParTonne))}</span>
        ))}
      </div>
    </section>
  );
}

function CelluleDuMontant({ produit, montant }: { produit: ProduitDeLaStructure; montant: MontantDeStructure }) {
  const effectif = produit.structure?.[montant];
  const national = produit.nationale?.[montant];
  return (
    <td className="r">
      {parLitreOuVide(effectif)}
      {produit.structure && effectif !== national && <div className="sous">{NATIONAL.replace('{montant}', parLitreOuVide(national))}</div>}
    </td>
  );
}

function FormulaireStructure({
  produits,
  noms,
  modifies,
  fermer,
}: {
  produits: ProduitDeLaStructure[];
  noms: string[];
  modifies: boolean;
  fermer: () => void;
}) {
  const { modifierStructures, revenirAuxStructuresNationales } = useActionsReferentiels();
  const { enCours, erreur, poserErreur, envoyer } = useEnvoi(fermer);
  const modifiables = produits.filter((p) => p.structure && p.nationale);
  const [saisis, poserSaisis] = useState<Record<string, Record<string, string>>>(() =>
    Object.fromEntries(
      modifiables.map((p) => [
        p.id,
        Object.fromEntries(MONTANTS_DE_STRUCTURE.map((m) => [m, p.structure![m] === null ? '' : parLitreEnTexte(p.structure![m]!)])),
      ]),
    ),
  );
  const formulaire = useFormulaireAuClavier({ quitter: fermer });

  const enregistrer = (evenement: FormEvent) => {
    evenement.preventDefault();
    const structures: StructureModifiee[] = [];
    for (const p of modifiables) {
      const changement = changementDeStructure(p.nationale!, saisis[p.id]!);
      if (changement.erreur) return poserErreur({ champ: changement.erreur.champ, produit: p.id, message: changement.erreur.message });
      structures.push({ structureId: p.structure!.id, surcharge: p.structure!.surcharge, colonnes: changement.colonnes });
    }
    envoyer(() => modifierStructures(structures));
  };
  const revenir = () => {
    const surcharges = modifiables.flatMap((p) => (p.structure!.surcharge ? [p.structure!.surcharge] : []));
    envoyer(() => revenirAuxStructuresNationales(surcharges));
  };
  const erreurDe = (montant: string, produit: string) => (erreur?.champ === montant && erreur.produit === produit ? erreur.message : null);
  const erreurDuFormulaire = erreur && !erreur.produit ? erreur.message : null;

  return (
    <form ref={formulaire} className="referentiels-formulaire" aria-label={FORMULAIRE} onSubmit={enregistrer} noValidate>
      <div className="referentiels-defile">
        <table>
          <thead>
            <tr>
              <th>{LIGNE_DE_LA_STRUCTURE}</th>
              {modifiables.map((p) => (
                <th key={p.id}>{noms[produits.indexOf(p)]}</th>
              ))}
            </tr>
          </thead>
          <tbody>
            {MONTANTS_DE_STRUCTURE.map((montant) => (
              <tr key={montant}>
                <td className="referentiels-libelle">{LIBELLES_DES_MONTANTS[montant]}</td>
                {modifiables.map((p) => {
                  const id = `montant-${p.id}-${montant}`;
                  const faute = erreurDe(montant, p.id);
                  return (
                    <td key={p.id}>
                      <div className="f">
                        <input
                          id={id}
                          className={faute ? 'fi num err' : 'fi num'}
                          inputMode="decimal"
                          autoComplete="off"
                          aria-label={LIBELLE_DU_CHAMP.replace('{montant}', LIBELLES_DES_MONTANTS[montant]).replace('{produit}', noms[produits.indexOf(p)]!)}
                          aria-invalid={faute ? true : undefined}
                          value={saisis[p.id]![montant]}
                          onChange={(e) => {
                            const texte = e.target.value;
                            poserSaisis((avant) => ({ ...avant, [p.id]: { ...avant[p.id], [montant]: texte } }));
                            poserErreur(null);
                          }}
                        />
                        {faute ? (
                          <div className="help er" role="alert">
                            {faute}
                          </div>
                        ) : (
                          <div className="help">{NATIONAL.replace('{montant}', parLitreOuVide(p.nationale![montant]))}</div>
                        )}
                      </div>
                    </td>
                  );
                })}
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      <PiedDuFormulaire
        erreur={erreurDuFormulaire}
        enCours={enCours}
        enregistrer={ENREGISTRER}
        fermer={fermer}
        revenir={modifies ? { libelle: REVENIR, faire: revenir } : null}
      />
    </form>
  );
}
