// The haulier's settings page: "La facture", "Les bons carburant" and "Seuils d'alerte", each saved on its
// own with its error and saved mark, then the lock and the users card. Nothing shows under the title until
// the settings row and whether an invoice exists are read, so the prefix and the VAT key never show free
// for an instant; an anchor in the address scrolls to its section once they are. Leaving with a section
// changed asks first.
import { TitreEcran } from '../../design';
import type { LigneReglagesTransport } from '../../domaine';
import { CarteUtilisateurs } from '../../socle/comptes';
import { Fil, useAncreDeLAdresse } from '../../socle/coques';
import { RubriqueVerrou } from '../../socle/entree';
import { AvertirEnQuittant } from '../../socle/formulaires';
import { useSaisie, useSessionOuverte } from '../../socle/session';
import { T } from '../adresses';
import { useReglagesTransportLus } from '../lectures';
import { useUneFactureExiste } from './lectures';
import { nombresChanges, SECTION_DES_BONS, SECTION_DES_SEUILS, SectionDeNombres, useSectionDeNombres } from './SectionDeNombres';
import { factureChangee, SectionFacture, useSectionFacture } from './SectionFacture';
import '../../marketeur/reglages/reglages.css';

const REGLAGES = 'Réglages';
const INTRODUCTION = 'La facture de {société}, ses bons carburant et les seuils de ses alertes.';

export function PageReglages() {
  const { abonne } = useSessionOuverte();
  const { reglages, pret: reglagesLus } = useReglagesTransportLus();
  const facture = useUneFactureExiste();
  const lu = reglagesLus && facture.pret && reglages !== null;
  useAncreDeLAdresse(lu);

  return (
    <div className="page-reglages">
      <div className="entete-reglages">
        <Fil etapes={[{ libelle: REGLAGES }]} />
        <TitreEcran titre={REGLAGES} introduction={INTRODUCTION.replace('{société}', abonne.nom)} />
      </div>
      {lu && <Sections reglages={reglages} fige={facture.existe} />}
    </div>
  );
}

function Sections({ reglages, fige }: { reglages: LigneReglagesTransport; fige: boolean }) {
  const saisie = useSaisie();
  const facture = useSectionFacture(reglages);
  const bons = useSectionDeNombres(SECTION_DES_BONS, reglages);
  const seuils = useSectionDeNombres(SECTION_DES_SEUILS, reglages);
  // A section just saved is not changed, even before the row comes back with what it saved.
  const changee =
    (factureChangee(facture, reglages) && !facture.enregistre) ||
    (nombresChanges(SECTION_DES_BONS, bons, reglages) && !bons.enregistre) ||
    (nombresChanges(SECTION_DES_SEUILS, seuils, reglages) && !seuils.enregistre);
  return (
    <>
      <AvertirEnQuittant actif={changee} />
      <SectionFacture section={facture} reglages={reglages} fige={fige} saisie={saisie} />
      <SectionDeNombres description={SECTION_DES_BONS} section={bons} reglages={reglages} saisie={saisie} />
      <SectionDeNombres description={SECTION_DES_SEUILS} section={seuils} reglages={reglages} saisie={saisie} />
      <RubriqueVerrou />
      <CarteUtilisateurs nouveau={T.utilisateurNouveau} profils={T.profils} />
    </>
  );
}
