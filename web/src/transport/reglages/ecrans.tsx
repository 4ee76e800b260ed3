// The haulier's settings zone under /transport/reglages: the settings page, a new user and the profiles.
import { ecransDesComptes } from '../../socle/routes/tables';
import { PageReglages } from './PageReglages';

export const ECRANS_DES_REGLAGES = ecransDesComptes('transport', 'reglages_transport', <PageReglages />);
